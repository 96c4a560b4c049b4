#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/States/CombatBaseState.h"
#include "game/combat/CombatStuff/Contracts/DamageZoneType.h"
#include "game/combat/CombatStuff/Contracts/ProjectileType.h"

#include <functional>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Environment::IndicationZones
{
class IIndicationZone;
}

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
class IProjectile;
} // namespace Quorvane::Environment::Projectiles

namespace Quorvane::Combat
{
class ICombatTargetsList;
}

namespace Quorvane::Combat::States
{

// The boss's flask: a marker on the ground slides after the target while the boss prepares, then the flask in
// its hand is thrown at the target (frozen from the throw on) and a new flask grows in its hand. Where the flask
// lands a poison puddle hurts everyone but the boss. Without a flask in hand nothing is thrown.
class ThrowProjectileState final : public CombatBaseState
{
public:
    ThrowProjectileState() = default;
    ThrowProjectileState(const ThrowProjectileState& other);
    ThrowProjectileState& operator=(const ThrowProjectileState& other);
    // A flask still in flight lands without calling back into a state that is gone.
    ~ThrowProjectileState() override;

    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;

    // The target, raised by the throw offset. [Units: wu]
    void SetTargetThrowPosition(const engine::Vector3& position);
    const engine::Vector3& TargetThrowPosition() const { return _targetThrowPosition; }
    bool ProjectileThrew() const { return _projectileThrew; }
    // The marker in use; null when none is held.
    Environment::IndicationZones::IIndicationZone* IndicationZone() const { return _indicationZone.Get(); }

    void Reflect(engine::FieldVisitor& visitor);

protected:
    void OnInitialized(CharacterCombat& combat) override;
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    void PerformThrow(CharacterCombat& combat);
    void OnProjectilesLanded(const engine::Vector3& position);

    engine::Ref<Core::Sounds::SoundData> _throwProjectileSound;
    engine::Ref<Core::Sounds::SoundData> _projectileHitSound;
    // [Units: s]
    float _prepareTime = 3.0f;
    float _additionalTime = 1.0f;
    Environment::Projectiles::ProjectileType _projectileType = Environment::Projectiles::ProjectileType::BossFlask;
    Environment::Projectiles::DamageZoneType _damageZoneType =
        Environment::Projectiles::DamageZoneType::PoisonGreenZone;
    // [Units: wu]
    float _damageZoneRadius = 1.5f;
    // [Units: s]
    float _damageZoneWorkTime = 5.0f;
    engine::Vector3 _startFlaskScale{0.1f};
    engine::Vector3 _targetFlaskScale{1.0f};
    // [Units: s]
    float _delayBeforeScale = 0.5f;
    float _scaleTime = 1.0f;
    engine::Vector3 _targetThrowPositionOffset{0.0f, 0.1f, 0.0f};
    // [Units: wu/s]
    float _indicationZoneMoveSpeed = 7.0f;

    float _passedTime = 0.0f;
    bool _projectileThrew = false;
    engine::Ref<Environment::IndicationZones::IIndicationZone> _indicationZone;
    engine::Vector3 _targetThrowPosition{0.0f};
    // Made once, holding only this state, so that handing it to each flight copies no heap storage. It makes a
    // puddle only while the boss that owns it still exists, and a flask in flight forgets it when the state goes,
    // so a flask whose thrower is gone lands with its own effects and leaves no puddle.
    std::function<void(const engine::Vector3&)> _projectileLandedAction;
    engine::Ref<CharacterCombat> _owner;
    engine::Ref<Environment::Projectiles::IProjectile> _flaskInFlight;
    engine::Ref<Environment::Projectiles::ICombatStuffCreator> _combatStuffCreator;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<ICombatTargetsList> _ignoreOwnerTargets;
};

} // namespace Quorvane::Combat::States
