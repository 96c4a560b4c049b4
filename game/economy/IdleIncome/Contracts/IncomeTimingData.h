#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Core::GameProgression::IdleIncome
{

// One resource that a finished scene produces over time.
class IncomeTimingData
{
public:
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    // Items added to the inventory per step. [Limit: >= 0]
    int ItemsToAddCount() const { return _itemsToAddCount; }
    // The step interval. [Units: s]
    float DelayBetweenAdding() const { return _delayBetweenAdding; }
    // Cap of the saved step count. [Limit: >= 0]
    int MaxProducedItemsCount() const { return _maxProducedItemsCount; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _itemsToAddCount = 1;
    float _delayBetweenAdding = 0.0f;
    int _maxProducedItemsCount = 100;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
