#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::UI::World
{
class DragonEggUI;
}

namespace Quorvane::Environment::MainCity
{

class DragonEggVisual;
class EggTimer;

// The main city's dragon egg. It grows with the listed progression steps: its progress is the share of them
// opened, and each completion plays the egg's cut-scene toward the new size. Once all are completed its hatching
// timer starts: at once at a scene start, or `_delayBeforeStartFirstTimer` after the last completion. With no step
// listed the timer starts at the first scene start.
class DragonEgg final : public engine::Component
{
public:
    // Hands the visual the hero and the camera, input and audio, and the timer the widget and the save system.
    // An egg without visual, timer or widget is a configuration error: the run stops.
    void Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                   Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer,
                   Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    void Initialize();

    bool IsInitialized() const { return _initialized; }

    // The egg grows by a step: the cut-scene toward the new progress, the grow bar eased there, and the timer tried
    // `_delayBeforeStartFirstTimer` later. The callback, when given, runs when the cut-scene ends.
    void UpgradeEgg(const std::function<void()>& onCutsceneFinished = {});
    // The cut-scene at the current progress, without a callback. [Units: s]
    void PlayCutScene(float additionalWaitTime = 0.0f);
    // Starts the hatching timer once every listed step is completed, unless it runs; returns whether it did.
    bool TryStartTimer();

    int CompletedTargetsCount() const;
    bool AllTargetsCompleted() const;
    float NormalizedEggProgress() const { return _normalizedEggProgress; }
    int UpgradesCount() const { return _upgradesCount; }

    DragonEggVisual& EggVisual() const { return *_eggVisual; }
    Environment::MainCity::EggTimer& EggTimer() const { return *_eggTimer; }
    UI::World::DragonEggUI& EggUI() const { return *_eggUI; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    float ComputeProgress() const;
    void OnTargetCompleted(Level::Progression::ProgressTarget& target);
    void StopListeningToTargets();

    engine::Ref<DragonEggVisual> _eggVisual;
    engine::Ref<Environment::MainCity::EggTimer> _eggTimer;
    engine::Ref<UI::World::DragonEggUI> _eggUI;
    std::vector<engine::Ref<Level::Progression::ProgressTarget>> _targetsToStartTimer;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeStartFirstTimer = 5.0f;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    float _normalizedEggProgress = 0.0f;

    bool _initialized = false;
    bool _listening = false;
    int _upgradesCount = 0;
};

} // namespace Quorvane::Environment::MainCity
