#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/States/CombatBaseState.h"
#include "game/combat/Combat/States/StateOwnedTimer.h"
#include "game/core/Camera/ShakeData.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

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

namespace Quorvane::Environment::IndicationZones
{
class IIndicationZone;
}

namespace Quorvane::Combat
{
class ICombatTargetsList;
}

namespace Quorvane::Combat::States
{

// The boss's blast: it casts while a zone around it fills, then every combat target within the radius, friend
// or foe, but not the boss, is hit and bumped away. The state ends with the casting clip, so a clip shorter than
// the delay ends it without the blast.
class ThrowEveryoneAwayState final : public CombatBaseState
{
public:
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat& combat, int animationHash) override;

    // [Units: wu]
    float DamageRadius() const { return _damageRadius; }

    void Reflect(engine::FieldVisitor& visitor);

protected:
    // A missing zone is a configuration error naming the boss. The ignore list is the owning combat's own.
    void OnInitialized(CharacterCombat& combat) override;
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    void OnAttackTimerFinished();

    engine::Ref<Core::Sounds::SoundData> _throwAwaySound;
    // [Units: s]
    float _delayBeforeAttack = 0.0f;
    // [Units: wu]
    float _damageRadius = 4.0f;
    Weapons::AttackData _attackData;
    Quorvane::VFX::ParticlesType _particles = Quorvane::VFX::ParticlesType::None;
    // Relative to the boss's turning body.
    LocalTransformData _particlesData = LocalTransformData::Default();
    CameraStuff::ShakeData _inCameraShake;
    CameraStuff::ShakeData _outOfCameraShake;
    // [Units: s]
    float _delayBeforeHideZone = 0.2f;
    engine::Ref<Environment::IndicationZones::IIndicationZone> _indicationZone;

    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    // Where the area hit of the damage zones is reached.
    StateOwnedTimer _attackTimer;
    engine::Ref<ICombatTargetsList> _ignoreTargets;
};

} // namespace Quorvane::Combat::States
