#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/CombatStuff/Contracts/IProjectile.h"
#include "game/core/Camera/ShakeData.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

#include <array>
#include <vector>

namespace engine
{
class ParticleSystem;
struct RaycastHit;
class TrailRenderer;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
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
class CombatTeam;
} // namespace Quorvane::Combat

namespace Quorvane::Environment::Projectiles
{

// A pooled thing that flies in an arc from a start to a target pose (a fireball, the boss's flask, an arrow),
// handed out and launched by the combat stuff creator. It moves in its parent's space, the creator's, which stands
// at the world origin. With damage on it hits what it sweeps through on the Character layer and lands at the
// first hit; otherwise it lands at the target. Either way it lands once: effects, the landed callback with the
// launch target, and back to its pool.
class Projectile final : public engine::Component,
                         public Quorvane::Pool::IInitializable,
                         public Quorvane::Pool::IResetable,
                         public Quorvane::Pool::IReleaseable<Projectile>,
                         public IProjectile
{
public:
    // Entries of the sweep buffer shared by every projectile.
    static constexpr int MaxSweepHits = 32;

    // Any service may be missing: its effect (sounds, particles, the shake) is then skipped.
    void Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                   engine::Ref<CameraStuff::ICameraController> cameraController);
    // Once, after creation: builds the flight tween and switches the per-frame work off until a launch.
    void Initialize() override;
    // Forgets the landed callback.
    void ResetData() override;
    Quorvane::Pool::ReleasedEvent<Projectile>& Released() override { return _releasedEvent; }
    // Ignored when already released: deactivates the object, then raises Released.
    void Release() override;

    // Starts a flight of distance ÷ fly speed seconds; clears the ignore lists and the custom attack data of the
    // last flight. [Units: wu, in the parent's space]
    void Launch(const engine::Vector3& startPosition, const engine::Quaternion& startRotation,
                const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                const engine::Vector3& scale, ICombatStuffCreator::LandedCallback onProjectileLanded);
    // Per-flight settings; apply them after the launch.
    void AddIgnoreTarget(Combat::Health::IDamageable& damageable) override;
    // A null team is ignored.
    void AddIgnoreTeam(Combat::CombatTeam* team);
    void AddIgnoreTeam(Combat::CombatTeam& team) override { AddIgnoreTeam(&team); }
    void ForgetLandedCallback() override { _onProjectileLanded = nullptr; }
    void SetCustomAttackData(const Combat::Weapons::AttackData& attackData);

    bool IsFlying() const { return !_released; }
    bool DamageEnabled() const { return _damageEnabled; }
    void SetDamageEnabled(bool enabled) { _damageEnabled = enabled; }
    // [Units: wu/s]
    float FlySpeed() const { return _flySpeed; }
    // Arc height of the current flight. [Units: wu]
    float MaxAdditionalY() const { return _maxAdditionalY; }
    const engine::AnimationCurve& YCurve() const { return _yCurve; }
    const engine::AnimationCurve& XZCurve() const { return _xzCurve; }
    const engine::AnimationCurve& RotationCurve() const { return _rotationCurve; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    // On the straight line from the launch start to the target, at the progress curve's value. [Units: wu]
    engine::Vector3 PositionAt(float passedT) const;
    // From the launch's rotation to the target's, at the rotation curve's value.
    engine::Quaternion RotationAt(float passedT) const;
    void OnLanded();
    // True when something was hit (and the projectile landed).
    bool TryPerformAttack(const engine::Vector3& oldPosition, const engine::Vector3& newPosition);
    void LandAndRelease();
    static Combat::Health::IDamageable* DamageableOf(const engine::RaycastHit& hit);

    // Arc height per metre of straight-line flight. [Units: wu/wu]
    float _addToYPerFlyMeter = 2.0f;
    // Along the straight line. [Units: wu/s] [Limit: > 0]
    float _flySpeed = 10.0f;
    // Arc profile over the normalised flight time, times the arc height; ends at 0 for a landing on the target.
    engine::AnimationCurve _yCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Progress along the straight line over the normalised time, on all three axes.
    engine::AnimationCurve _xzCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // What a frame of flight reads, side by side: the projectile advances its flight itself, with no tween.
    bool _released = true; // not in flight until the first launch
    bool _damageEnabled = false;
    float _flightTime = 0.0f; // [Units: s]
    float _passedT = 1.0f;
    float _maxAdditionalY = 0.0f;
    engine::Vector3 _startPosition{0.0f};
    engine::Vector3 _targetPosition{0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<Core::Sounds::SoundData> _launchSound;
    engine::Ref<Core::Sounds::SoundData> _landSound;
    engine::Ref<Core::Sounds::SoundData> _hitSound;
    VFX::ParticlesType _hitParticles = VFX::ParticlesType::FireBallExplosion;
    // Only the rotation and the scale are used.
    LocalTransformData _particlesData = LocalTransformData::Default();
    CameraStuff::ShakeData _inCameraShake{3.0f, 0.3f};
    CameraStuff::ShakeData _outOfCameraShake{0.6f, 0.2f};
    engine::Ref<engine::ParticleSystem> _trailParticles;
    engine::Ref<engine::TrailRenderer> _trail;
    // Of the swept sphere. [Units: wu]
    float _damageRadius = 0.1f;
    Combat::Weapons::AttackData _defaultAttackData;

    // A copy: the caller's data may go before the flight ends.
    Combat::Weapons::AttackData _customAttackData;
    bool _hasCustomAttackData = false;
    // Compared by identity only, never read through: health pools are parts of their targets, not engine
    // objects, and the list is emptied by every launch.
    std::vector<Combat::Health::IDamageable*> _ignoreDamageable;
    std::vector<engine::Ref<Combat::CombatTeam>> _ignoreTeams;
    ICombatStuffCreator::LandedCallback _onProjectileLanded;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    Quorvane::Pool::ReleasedEvent<Projectile> _releasedEvent;
};

} // namespace Quorvane::Environment::Projectiles
