#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/core/Triggers/StoredTriggerT.h"

namespace Quorvane::Combat
{

// A fighter's detector: the sphere that keeps the combat targets inside it, in entry order.
class CombatTargetTrigger final : public Triggers::StoredTriggerT<ICombatTarget>
{
public:
    // The sphere's radius; 0 without a sphere. [Units: wu]
    float Radius() const
    {
        const engine::SphereCollider* sphere = _collider.Get();
        return sphere ? sphere->Radius() : 0.0f;
    }
    // [Units: wu] [Limit: >= 0]
    void SetRadius(float radius)
    {
        if (engine::SphereCollider* sphere = _collider.Get())
            sphere->SetRadius(radius);
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        Triggers::StoredTriggerT<ICombatTarget>::Reflect(visitor);
        visitor("_collider", _collider);
    }

private:
    engine::Ref<engine::SphereCollider> _collider;
};

} // namespace Quorvane::Combat
