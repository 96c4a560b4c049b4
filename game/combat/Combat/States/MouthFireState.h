#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/States/CombatBaseState.h"
#include "game/combat/Combat/States/StateOwnedTimer.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Audio::DynamicAudioSources
{
class FadingAudioSource;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Environment::IndicationZones
{
class IIndicationZone;
}

namespace Quorvane::Combat::States
{

// The boss's phases of a fire breath, in order.
enum class MouthAttackState
{
    Prepare = 0,
    DelayBeforeAttack = 1,
    Attacking = 2,
    Idle = 3,
};

// The boss drinks a potion and breathes fire at its target: it turns toward the target for the first seconds,
// a zone on the ground warns of the breath, then every `_delayBetweenDamage` the fire hits the attack cone in
// front of it until the breath ends; the state ends with the closing clip.
class MouthFireState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;

    const engine::Vector3& TargetToFireAt() const { return _targetToFireAt; }
    void SetTargetToFireAt(const engine::Vector3& position) { _targetToFireAt = position; }
    MouthAttackState CurrentPhase() const { return _currentState; }

    void Reflect(engine::FieldVisitor& visitor);

protected:
    // A missing zone is a configuration error naming the boss.
    void OnInitialized(CharacterCombat& combat) override;
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    void OnDamageTimerFinished();
    void SwitchEffectsOff();
    void EnterPhase(MouthAttackState phase, float length);

    // [Units: s]
    float _delayBeforeFire = 2.0f;
    float _fireAttackTime = 2.0f;
    float _additionalIndicationZoneDelay = 1.0f;
    float _rotateToTargetTime = 2.0f;
    float _delayBetweenDamage = 0.1f;
    // [Units: wu]
    float _attackRange = 2.0f;
    Weapons::AttackData _attackData;
    engine::Ref<Environment::IndicationZones::IIndicationZone> _indicationZone;
    engine::Ref<engine::ParticleSystem> _fireParticles;
    engine::Ref<Audio::DynamicAudioSources::FadingAudioSource> _fireAudioSource;
    engine::Ref<Core::Sounds::SoundData> _fireSound;

    float _rotatePassedTime = 0.0f;
    float _passedTime = 0.0f;
    float _targetTime = 0.0f;
    MouthAttackState _currentState = MouthAttackState::Idle;
    StateOwnedTimer _damageTimer;
    engine::Vector3 _targetToFireAt{0.0f};
};

} // namespace Quorvane::Combat::States

template <> struct engine::EnumNames<Quorvane::Combat::States::MouthAttackState>
{
    static constexpr std::array values{
        engine::EnumValue{"Prepare", 0},
        engine::EnumValue{"DelayBeforeAttack", 1},
        engine::EnumValue{"Attacking", 2},
        engine::EnumValue{"Idle", 3},
    };
};
