#pragma once

#include "engine/core/Ref.h"
#include "game/economy/PickUps/Contracts/PickUp.h"

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Environment::PickUps
{

// A coin: one unit of its resource for the hero's inventory; nobody else takes it.
class ResourcePickUp final : public PickUp
{
public:
    bool ShouldBePickedUpBy(Characters::Character* character) const override;
    // One unit into the character's inventory; a full inventory refuses it and the unit is lost.
    void ApplyPickedUpAction(Characters::Character& character) override;

    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
};

} // namespace Quorvane::Environment::PickUps
