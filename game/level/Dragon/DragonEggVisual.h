#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"

#include <functional>

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
class LocalFOVData;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::Environment::MainCity
{

class DragonEggGrowAnimation;

// The egg's model and its camera cut-scene. The cut-scene, in scaled time: the camera closes in on
// `_cameraLookTarget`, the egg pulses and the hero stops, input blocked, playing his reward pose; after
// `_delayBeforePlayParticles` the particles, the sound and a shake; after `_delayBeforeEnd` (plus the caller's
// extra camera time) input, camera and field of view go back to the hero, then the caller's callback runs and
// CutSceneEnded is raised. The egg eases to its new size meanwhile. A second cut-scene started while one runs
// restarts it from its first step, with the new callback only; the hero stays blocked until the new one ends.
class DragonEggVisual final : public engine::Component, public Characters::IInputBlockerSource
{
public:
    void Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                   Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer);
    // The egg at the size of the progress. Without `_eggVisualParent` or `_growAnimation` the run stops.
    void Initialize(float normalizedProgress);
    // [Units: s] additionalCameraWaitTime [Limit: >= 0]
    void PlayCutScene(float normalizedProgress, std::function<void()> onCutsceneEnded, float additionalCameraWaitTime);
    // The egg's model and its collider together.
    void SetEggActive(bool active);

    bool IsPlayingCutScene() const { return static_cast<bool>(_cutscene); }
    DragonEggGrowAnimation* GrowAnimation() const { return _growAnimation.Get(); }
    engine::Transform* CameraLookTarget() const { return _cameraLookTarget.Get(); }

    engine::Event<> CutSceneEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    engine::Routine CutScene(float additionalCameraWaitTime);
    void BeginCutScene();
    void PlayEffects();
    void EndCutScene();

    engine::Ref<engine::Transform> _eggVisualParent;
    engine::Ref<engine::GameObject> _eggCollider;
    engine::Ref<engine::Transform> _cameraLookTarget;
    engine::Ref<GenericAnimations::GenericAnimation> _scaleAnimation;
    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<DragonEggGrowAnimation> _growAnimation;
    engine::Ref<CameraStuff::LocalFOVData> _eggShowFOV;
    // [Units: s] [Limit: >= 0]
    float _delayBeforePlayParticles = 2.0f;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeEnd = 2.0f;
    float _screenShakePower = 4.0f;
    // [Units: s]
    float _screenShakeDuration = 0.3f;
    engine::Ref<Core::Sounds::SoundData> _sound;

    engine::Ref<Characters::Player> _player;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    std::function<void()> _onCutsceneEnded;
    engine::RoutineHandle _cutscene;
    bool _inputBlocked = false;
};

} // namespace Quorvane::Environment::MainCity
