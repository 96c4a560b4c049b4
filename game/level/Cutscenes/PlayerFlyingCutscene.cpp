/*
 * Plays a two-phase sequence in which Update is the engine and _isSwimming picks the phase.
 * Initialize has to come first, because it gives the flight animation its end point and its
 * landing callback. StartPlayerFlying then prepares the hero, gives the animation its target and
 * start, and enables the component. Update advances the flight until the animation's end action
 * calls HitWater, which flips _isSwimming, so the following updates push the hero through the
 * water instead. EndPlayerSwim stops those updates.
 */
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Level::Cutscenes
{

namespace
{
constexpr const char* ComponentName = "PlayerFlyingCutscene";
} // namespace

void PlayerFlyingCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                     Audio::IGlobalAudioPlayer* audioPlayer)
{
    _cameraController.Reset(cameraController);
    _audioPlayer.Reset(audioPlayer);
}

// The landing position is read once here, so moving the water point later does not change where
// the flight ends, while its forward direction is read again whenever it is used.
void PlayerFlyingCutscene::Initialize()
{
    if (!_targetPoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetPoint");
    // The hero is a root: his local position is his world position.
    _flyAnimation.SetTargetLocalPosition(_targetPoint->Position());
    // The lambda keeps a bare pointer to this component, which relies on the animation being its
    // member and not outliving it.
    _flyAnimation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { HitWater(); });
    for (const engine::Ref<engine::ParticleSystem>& splash : _waterSplashParticles)
        if (engine::ParticleSystem* system = splash.Get())
            system->Stop();
    if (engine::ParticleSystem* ripple = _rippleParticles.Get())
        ripple->Stop();
    // Stays off until StartPlayerFlying, so that Update does not advance an animation that has no
    // transform to move yet.
    SetEnabled(false);
    _initialized = true;
}

void PlayerFlyingCutscene::StartPlayerFlying(Characters::Player& player)
{
    _player.Reset(&player);
    player.GetGameObject().SetActive(true);
    Characters::Animations::CharacterAnimator* animator = player.GetCharacterAnimator();
    if (animator)
    {
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Idle,
                                      Characters::CharacterAnimationLayer::UpperBody, 1.0f);
        animator->PlayCustomAnimationUnstoppable(Helpers::AnimationsCharacter::Flying,
                                                 Characters::CharacterAnimationLayer::FullBody, 1.0f);
    }
    // Has to come before the animator is enabled again below; in the other order the animator
    // would not be sure to stay on.
    player.DisableLogic();
    // Logic off, but the flight and the drowning still animate.
    if (animator)
        animator->SetEnabled(true);
    // Teleporting to his own position changes only the facing: with a water forward of (0, 0, 1)
    // he ends up looking along (0, 0, -1).
    if (engine::Transform* water = _targetPoint.Get())
        if (Characters::CharacterMovementBase* movement = player.Movement())
            movement->TeleportTo(player.Position(), -water->Forward());
    if (Combat::CharacterCombat* combat = player.Combat(); combat && combat->HasHandWeapon())
        if (Combat::Weapons::WeaponInstrument* weapon = combat->HandWeapon())
            weapon->GetGameObject().SetActive(false);

    // Clearing the flag sends Update back to the flight branch and lets HitWater act again, so a
    // second start replays the whole sequence.
    _isSwimming = false;
    _flyAnimation.SetTransformTarget(&player.GetTransform());
    // Read after the teleport, in the same local space as the target set in Initialize.
    _flyAnimation.SetStartLocalPosition(player.GetTransform().LocalPosition());
    _flyAnimation.StartAnimation();
    SetEnabled(true);
}

void PlayerFlyingCutscene::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    if (!_isSwimming)
    {
        // On the frame that lands, the return still applies, so the drift begins with the next
        // update.
        _flyAnimation.Update(deltaTime);
        return;
    }
    engine::Transform* water = _targetPoint.Get();
    // Scaling by the frame time keeps the speed independent of frame rate: at 2 units per second,
    // a 0.02 s frame moves him 0.04 units.
    if (Characters::Player* hero = _player.Get(); hero && water)
        hero->GetTransform().Translate(water->Forward() * (-_swimSpeed * deltaTime), engine::Space::Self);
}

void PlayerFlyingCutscene::HitWater()
{
    // The method is public as well as being the animation's end action, so a second call must not
    // replay the effects or raise the event again.
    if (_isSwimming)
        return;
    // Set before the effects and the event, so a listener that calls back into HitWater returns at
    // once.
    _isSwimming = true;
    Characters::Player* hero = _player.Get();
    if (engine::ParticleSystem* ripple = _rippleParticles.Get())
    {
        ripple->Play();
        if (hero)
            ripple->GetTransform().SetParent(&hero->GetTransform());
    }
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(_waterHitSound.Get());
    for (const engine::Ref<engine::ParticleSystem>& splash : _waterSplashParticles)
        if (engine::ParticleSystem* system = splash.Get())
            system->Play();
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_cameraShakePower, _shakeTime);
    if (hero)
        if (Characters::Animations::CharacterAnimator* animator = hero->GetCharacterAnimator())
            animator->PlayCustomAnimationUnstoppable(Helpers::AnimationsCharacter::Drown,
                                                     Characters::CharacterAnimationLayer::FullBody, 1.0f);
    // Raised last, so listeners find IsSwimming true and the landing effects already started; one
    // that calls EndPlayerSwim here skips the drift.
    PlayerHitWater();
}

void PlayerFlyingCutscene::EndPlayerSwim()
{
    // Only the updates stop: IsSwimming stays true, FlyingPlayer still returns the hero, and his
    // logic is not switched back on here.
    SetEnabled(false);
}

Characters::Player* PlayerFlyingCutscene::FlyingPlayer() const
{
    return _player.Get();
}

void PlayerFlyingCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_swimSpeed", _swimSpeed);
    visitor("_targetPoint", _targetPoint);
    visitor("_cameraShakePower", _cameraShakePower);
    visitor("_shakeTime", _shakeTime);
    visitor("_waterHitSound", _waterHitSound);
    visitor("_rippleParticles", _rippleParticles);
    visitor("_waterSplashParticles", _waterSplashParticles);
    visitor("_flyAnimation", _flyAnimation);
}

} // namespace Quorvane::Level::Cutscenes
