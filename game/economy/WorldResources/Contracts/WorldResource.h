#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/economy/WorldResources/Contracts/OutlineType.h"

#include <vector>

namespace Quorvane::WorldResources
{

class WorldResourceType;

// One carriable unit of a resource in the world, pooled per kind. With its logic on it lies in the world and
// trigger volumes see it (its collider is on); held, flying or spent, its logic is off, which also takes it out
// of every trigger it was in. An item without a collider or a kind (a bare one in a test) switches all the same.
class WorldResource final : public engine::Component,
                            public Triggers::ILogicEnableableDisableable,
                            public Quorvane::Pool::IReleaseable<WorldResource>,
                            public Quorvane::Pool::IResetable,
                            public Characters::IPositionProvider
{
public:
    using OutlineType = WorldResources::OutlineType;

    // Null for a bare item.
    WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    engine::Vector3 Position() const override;

    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Collider on, then LogicBecameEnabled; raised on every call.
    void EnableLogic() override;
    // Collider off, then LogicBecameDisabled; raised on every call.
    void DisableLogic() override;
    void Initialize() override {}

    Quorvane::Pool::ReleasedEvent<WorldResource>& Released() override { return _released; }
    // Logic off, object off, then Released, on which its pool takes it back.
    void Release() override;
    // Run by the pool when it hands the item out again: Default outline, logic on.
    void ResetData() override;

    // Gives every renderer the kind's material for the outline; nothing without renderers or a kind.
    void SetOutlineType(OutlineType outlineType);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResourceType> _resourceType;
    engine::Ref<engine::SphereCollider> _collider;
    std::vector<engine::Ref<engine::Renderer>> _renderers;

    Quorvane::Pool::ReleasedEvent<WorldResource> _released;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::WorldResources
