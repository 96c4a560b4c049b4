/*
 * Plays the egg's cut-scene as a routine in three stages: camera, input and hero are taken over,
 * the effects fire after a delay, and everything is given back after a second one. The scale
 * growth starts beside the routine and runs on its own time. One routine handle, one callback and
 * the _inputBlocked flag carry the state between stages, so a new cut-scene can replace a running
 * one. Construct supplies the hero and services, and Initialize must precede the first cut-scene
 * because it prepares the growth animation.
 */
#include "game/level/Dragon/DragonEggVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"

namespace Quorvane::Environment::MainCity
{

void DragonEggVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_eggVisualParent", _eggVisualParent);
    visitor("_eggCollider", _eggCollider);
    visitor("_cameraLookTarget", _cameraLookTarget);
    visitor("_scaleAnimation", _scaleAnimation);
    visitor("_particles", _particles);
    visitor("_growAnimation", _growAnimation);
    visitor("_eggShowFOV", _eggShowFOV);
    visitor("_delayBeforePlayParticles", _delayBeforePlayParticles);
    visitor("_delayBeforeEnd", _delayBeforeEnd);
    visitor("_screenShakePower", _screenShakePower);
    visitor("_screenShakeDuration", _screenShakeDuration);
    visitor("_sound", _sound);
}

void DragonEggVisual::Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                                Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer)
{
    _player.Reset(&player);
    _cameraController.Reset(&cameraController);
    _playerInput.Reset(&playerInput);
    _globalAudioPlayer.Reset(&globalAudioPlayer);
}

void DragonEggVisual::Initialize(float normalizedProgress)
{
    if (!_eggVisualParent)
        Helpers::ThrowMisconfigured(*this, "DragonEggVisual", "has no _eggVisualParent");
    if (!_growAnimation)
        Helpers::ThrowMisconfigured(*this, "DragonEggVisual", "has no _growAnimation");
    // The pulse is optional, unlike the model and the growth animation checked above.
    if (GenericAnimations::GenericAnimation* pulse = _scaleAnimation.Get())
        pulse->Initialize();
    _growAnimation->Initialize(normalizedProgress);
}

// The model and the collider are separate objects and are switched together, so a hidden egg
// leaves no collider behind.
void DragonEggVisual::SetEggActive(bool active)
{
    if (engine::Transform* model = _eggVisualParent.Get())
        model->GetGameObject().SetActive(active);
    if (engine::GameObject* collider = _eggCollider.Get())
        collider->SetActive(active);
}

// A call during a running cut-scene stops it and starts over. The new callback replaces the old
// one, which then never runs, and the stopped scene raises no CutSceneEnded.
void DragonEggVisual::PlayCutScene(float normalizedProgress, std::function<void()> onCutsceneEnded,
                                   float additionalCameraWaitTime)
{
    _onCutsceneEnded = std::move(onCutsceneEnded);
    if (_cutscene)
        StopRoutine(_cutscene);
    _cutscene = StartRoutine(CutScene(additionalCameraWaitTime));
    if (DragonEggGrowAnimation* grow = _growAnimation.Get())
        grow->AnimateTo(normalizedProgress);
}

engine::Routine DragonEggVisual::CutScene(float additionalCameraWaitTime)
{
    BeginCutScene();
    co_await engine::WaitForSeconds{_delayBeforePlayParticles};
    PlayEffects();
    // The extra time lengthens only this second wait. With delays of 1 s and 2 s and 0.5 s extra,
    // the effects fire at 1 s and the scene ends at 3.5 s.
    co_await engine::WaitForSeconds{_delayBeforeEnd + additionalCameraWaitTime};
    // Cleared before EndCutScene, whose callback may call PlayCutScene. A handle still set would
    // make that call stop the very routine it runs in, and clearing it afterwards would lose the
    // handle of the new one.
    _cutscene = {};
    EndCutScene();
}

void DragonEggVisual::BeginCutScene()
{
    CameraStuff::ICameraController* camera = _cameraController.Get();
    if (camera)
    {
        if (CameraStuff::LocalFOVData* fov = _eggShowFOV.Get())
            camera->FovChanger().AnimateToFov(*fov);
        if (engine::Transform* lookTarget = _cameraLookTarget.Get())
            camera->FollowTransformTarget(*lookTarget);
    }
    if (GenericAnimations::GenericAnimation* pulse = _scaleAnimation.Get())
        pulse->Play();
    // A restarted cut-scene skips EndCutScene of the stopped one, so the blocker may still be in
    // place; the flag keeps it from being added twice.
    if (Characters::IPlayerInput* input = _playerInput.Get(); input && !_inputBlocked)
    {
        input->AddInputBlocker(*this);
        _inputBlocked = true;
    }
    // Without a hero only his own part is skipped; camera, pulse and input block are already set.
    Characters::Player* hero = _player.Get();
    if (!hero)
        return;
    if (Characters::CharacterMovementBase* movement = hero->Movement())
        movement->ForceStopMovement();
    if (Characters::CharacterAnimator* animator = hero->GetCharacterAnimator())
    {
        animator->PlayCustomAnimationUnstoppable(Helpers::AnimationsCharacter::RewardFull,
                                                 Characters::CharacterAnimationLayer::FullBody, 1.0f);
        animator->SetStopCurrentCustomAnimationOnEnd(true);
    }
}

void DragonEggVisual::PlayEffects()
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
    if (Audio::IGlobalAudioPlayer* audio = _globalAudioPlayer.Get(); audio && _sound)
        audio->PlaySound(_sound.Get());
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_screenShakePower, _screenShakeDuration);
}

void DragonEggVisual::EndCutScene()
{
    if (Characters::IPlayerInput* input = _playerInput.Get(); input && _inputBlocked)
        input->RemoveInputBlocker(*this);
    // Reset before the callback runs, so that a cut-scene started from it blocks the input again.
    _inputBlocked = false;
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        CameraStuff::FieldOfViewUpdater& fovChanger = camera->FovChanger();
        // The zoom goes back to the shared default field of view, not to whatever was in use
        // before the cut-scene.
        if (CameraStuff::LocalFOVData* defaultFov = fovChanger.FovData().DefaultFOV().Get())
            fovChanger.AnimateToFov(*defaultFov);
        if (Characters::Player* hero = _player.Get())
            if (Characters::CharacterMovementBase* movement = hero->Movement())
                camera->FollowCharacterTarget(*movement, false);
    }
    // Taken out first: the callback may start the next cut-scene.
    std::function<void()> onEnded = std::move(_onCutsceneEnded);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onCutsceneEnded = nullptr;
    if (onEnded)
        onEnded();
    // Raised after the callback, so if that has started another cut-scene, listeners hear of this
    // end while the next one is already under way.
    CutSceneEnded.Raise();
}

// Only the input is given back here: the pending callback is not run and CutSceneEnded is not
// raised.
void DragonEggVisual::OnDestroy()
{
    // A scene torn down mid cut-scene takes the blocker with the input; an egg removed alone gives it back.
    if (Characters::IPlayerInput* input = _playerInput.Get(); input && _inputBlocked)
        input->RemoveInputBlocker(*this);
    _inputBlocked = false;
}

} // namespace Quorvane::Environment::MainCity
