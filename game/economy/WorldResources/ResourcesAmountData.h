#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <limits>

namespace Quorvane::WorldResources
{

// An amount of one kind: a recipe's input, a reward, a price.
struct ResourcesAmountData
{
    // [Limit: >= 0]
    int Amount = 0;
    engine::Ref<WorldResourceType> ResourceType;

    ResourcesAmountData() = default;
    ResourcesAmountData(int amount, WorldResourceType* resourceType) : Amount(amount), ResourceType(resourceType) {}

    void Reflect(engine::FieldVisitor& visitor)
    {
        engine::LimitedField<0, std::numeric_limits<int>::max()>(visitor, "Amount", Amount);
        visitor("ResourceType", ResourceType);
    }
};

} // namespace Quorvane::WorldResources
