#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldResources
{

// An amount of one kind: a recipe's input, a reward, a price.
struct ResourcesAmountData
{
    int Amount = 0;
    engine::Ref<WorldResourceType> ResourceType;

    ResourcesAmountData() = default;
    ResourcesAmountData(int amount, WorldResourceType* resourceType) : Amount(amount), ResourceType(resourceType) {}

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Amount", Amount);
        visitor("ResourceType", ResourceType);
    }
};

} // namespace Quorvane::WorldResources
