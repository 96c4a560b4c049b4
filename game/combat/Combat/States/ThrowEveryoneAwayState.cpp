/*
 * Delivers one blast around the boss partway through a cast clip. Entry arms a timer, starts the
 * clip and shows the ground zone; UpdateState runs the timer, and its handler hides the zone,
 * deals the damage and then plays particles and camera shake. The blast does not end the state:
 * that waits for the cast clip to end. Services and the ignore list are looked up in OnInitialized
 * and kept for later blasts. Leaving early skips the blast, since the timer advances only while
 * the state is updated.
 */
#include "game/combat/Combat/States/ThrowEveryoneAwayState.h"

#include "engine/core/Transform.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Combat::States
{

using Characters::CharacterAnimationLayer;
using Helpers::AnimationsCharacter;

void ThrowEveryoneAwayState::OnInitialized(CharacterCombat& combat)
{
    if (!_indicationZone)
        Helpers::ThrowMisconfigured(combat, "CharacterCombatAlchemist", "has no _throwEveryoneAway._indicationZone");
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _particlesPlayer.Reset(Core::LevelServices::GetService<Quorvane::VFX::IInstancedParticlesPlayer>());
    // A scene without a camera rig shakes nothing.
    if (Core::LevelServices::HasService<CameraStuff::ICameraController>())
        _cameraController.Reset(Core::LevelServices::GetService<CameraStuff::ICameraController>());
    _indicationZone->Initialize();
    _attackTimer.Timer().SetTimeLeft(_delayBeforeAttack);
    _attackTimer.SetFinishedHandler([this] { OnAttackTimerFinished(); });
    // A fighter that is not an ICombatTargetsList leaves this empty, and the blast is then given a
    // null list.
    _ignoreTargets.Reset(dynamic_cast<ICombatTargetsList*>(&combat));
}

void ThrowEveryoneAwayState::OnStateEntered(CharacterCombat& combat)
{
    // Arms a full delay for each entry, dropping what a cut-short cast left over: one stopped with
    // 0.4 s to go does not fire early next time.
    _attackTimer.Timer().SetTimeLeft(_delayBeforeAttack);
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
    {
        animator->PlayCombatAnimation(AnimationsCharacter::Idle);
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::MagicWorkCast, CharacterAnimationLayer::FullBody,
                                                 1.0f);
    }
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
    {
        // The same delay drives the zone and the blast, so a change of _delayBeforeAttack keeps
        // the two in step.
        zone->SetChargeTime(_delayBeforeAttack);
        // Has to be set before the blast calls Hide; OnStateExited puts it back to zero.
        if (Displayer::SpriteDisplayer* displayer = zone->GetDisplayer())
            displayer->SetDelayBeforeHide(_delayBeforeHideZone);
        zone->Show();
    }
}

void ThrowEveryoneAwayState::UpdateState(CharacterCombat&, float deltaTime)
{
    _attackTimer.Timer().Update(deltaTime);
}

void ThrowEveryoneAwayState::OnAttackTimerFinished()
{
    CharacterCombat* combat = GetCharacterCombat();
    Characters::Character* boss = combat ? combat->Character() : nullptr;
    if (!boss)
        return;
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
        zone->Hide();
    // Taken once before the damage, so the sound, the hit and the camera test share one point even
    // if the boss is moved meanwhile.
    const engine::Vector3 position = boss->Position();
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->TryPlaySoundIfVisible(_throwAwaySound.Get(), position);
    // The blast is one area hit of its own, not a pooled zone: it needs no combat stuff creator in the scene.
    const ICombatTargetsList* ignored = _ignoreTargets.Get();
    Environment::Projectiles::DamageZone::DetectAndApplyDamage(position, _attackData, _damageRadius, boss,
                                                               ignored ? &ignored->CombatTargets() : nullptr);
    if (Quorvane::VFX::IInstancedParticlesPlayer* particles = _particlesPlayer.Get())
    {
        // The particles are placed by the movement's rotation mesh where there is one; the boss's
        // own transform is the fallback.
        const Characters::CharacterMovementBase* movement = boss->Movement();
        const engine::Transform* body = movement ? movement->RotationMesh() : nullptr;
        particles->PlayParticles(_particles, _particlesData.ToWorldData(body ? *body : boss->GetTransform()));
    }
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        // A blast out of view still shakes the camera, with settings of its own.
        const bool seen = camera->MainCameraProvider().PointInCameraView(position);
        camera->Shake().StartShake(seen ? _inCameraShake : _outOfCameraShake);
    }
}

void ThrowEveryoneAwayState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    if (animationHash == AnimationsCharacter::MagicWorkCast)
        combat.SetState(combat.IdleState());
}

void ThrowEveryoneAwayState::OnStateExited(CharacterCombat& combat)
{
    // Replaces the cast clip on the same layer, also when the state is left before that clip has
    // ended.
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCustomAnimation(AnimationsCharacter::Idle, CharacterAnimationLayer::FullBody, 1.0f);
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
    {
        // Zeroed before Hide, so the delay meant for the blast does not apply when leaving.
        if (Displayer::SpriteDisplayer* displayer = zone->GetDisplayer())
            displayer->SetDelayBeforeHide(0.0f);
        zone->Hide();
    }
}

void ThrowEveryoneAwayState::Reflect(engine::FieldVisitor& visitor)
{
    // The timer and the looked-up services are left out: they are run-time state that
    // OnInitialized sets up for each object.
    visitor("_throwAwaySound", _throwAwaySound);
    visitor("_delayBeforeAttack", _delayBeforeAttack);
    visitor("_damageRadius", _damageRadius);
    visitor("_attackData", _attackData);
    visitor("_particles", _particles);
    visitor("_particlesData", _particlesData);
    visitor("_inCameraShake", _inCameraShake);
    visitor("_outOfCameraShake", _outOfCameraShake);
    visitor("_delayBeforeHideZone", _delayBeforeHideZone);
    visitor("_indicationZone", _indicationZone);
}

} // namespace Quorvane::Combat::States
