#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat
{
class ICombatTarget;
} // namespace Quorvane::Combat

namespace Quorvane::Combat::Health
{

// A pooled glowing ball that flies along designer curves to a character, re-aiming at it every frame, and heals
// it on arrival exactly when its flight time is up. A dead character is not healed but still gets the effect; a
// character that is gone meanwhile gets neither: the orb flies on to where it last aimed and goes back.
class HealingOrb final : public engine::Component,
                         public Quorvane::Pool::IInitializable,
                         public Quorvane::Pool::IResetable,
                         public Quorvane::Pool::IReleaseable<HealingOrb>
{
public:
    HealingOrb();

    void Construct(Quorvane::VFX::IInstancedParticlesPlayer& instancedParticlesPlayer);
    // No per-frame work until sent.
    void Initialize() override;
    // Forgets the target.
    void ResetData() override;
    Quorvane::Pool::ReleasedEvent<HealingOrb>& Released() override { return _released; }
    // Stops the flight and raises Released (the pool deactivates the orb and takes it back).
    void Release() override;

    // Starts a flight from the point to the health's owner; the flight lasts the straight-line distance ÷ the
    // move speed, never less than the shortest flight (also for a move speed of 0 or less).
    void ChaseAndHeal(const engine::Vector3& startPosition, IDamageable& targetToHeal);

    int HealHealthAmount() const { return _healHealthAmount; }
    void SetHealHealthAmount(int amount) { _healHealthAmount = amount; }
    // The current flight's length. [Units: s]
    float MoveTime() const { return _moveTime; }
    bool IsFlying() const { return Enabled(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void Heal();

    int _healHealthAmount = 20;
    // Sizes the flight time. [Units: wu/s]
    float _moveSpeed = 5.0f;
    // Shortest flight. [Units: s]
    float _minMoveTime = 0.5f;
    // Height of the arc. [Units: wu]
    float _addToY = 2.0f;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _yCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Added to the target's position (the chest, not the feet). [Units: wu]
    engine::Vector3 _additionalTargetOffset{0.0f, 1.0f, 0.0f};
    engine::Ref<engine::ParticleSystem> _particles;
    Quorvane::VFX::ParticlesType _healParticlesType = Quorvane::VFX::ParticlesType::HealBig;
    // Relative to the healed character's transform.
    LocalTransformData _healParticlesLocalPositionData = LocalTransformData::Default();
    engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;

    engine::Vector3 _startPosition{0.0f};
    // The health's owner: its health is reached through it, and it reads as gone once destroyed.
    engine::Ref<ICombatTarget> _targetToHeal;
    engine::Vector3 _lastAim{0.0f};
    float _moveTime = 0.0f;
    float _passedTime = 0.0f;
    Quorvane::Pool::ReleasedEvent<HealingOrb> _released;
};

} // namespace Quorvane::Combat::Health
