/*
 * Derives the egg's growth from how many listed targets are opened and passes it to the visual,
 * the widget and the timer. Construct must run before Initialize, which shows the present progress
 * and then either starts the timer or subscribes to the targets. Each completion afterwards goes
 * through UpgradeEgg, which recomputes the progress, plays the cut-scene and tries the timer after
 * a delay.
 */
#include "game/level/Dragon/DragonEgg.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <algorithm>
#include <string>

namespace Quorvane::Environment::MainCity
{

using Level::Progression::ProgressTarget;

void DragonEgg::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_eggVisual", _eggVisual);
    visitor("_eggTimer", _eggTimer);
    visitor("_eggUI", _eggUI);
    visitor("_targetsToStartTimer", _targetsToStartTimer);
    visitor("_delayBeforeStartFirstTimer", _delayBeforeStartFirstTimer);
}

void DragonEgg::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "DragonEgg", "has no " + std::string(field));
}

void DragonEgg::Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                          Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer,
                          Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    RequireField(static_cast<bool>(_eggVisual), "_eggVisual");
    RequireField(static_cast<bool>(_eggTimer), "_eggTimer");
    RequireField(static_cast<bool>(_eggUI), "_eggUI");
    _saveLoadSystem.Reset(&saveLoadSystem);
    _eggVisual->Construct(player, cameraController, playerInput, globalAudioPlayer);
    _eggTimer->Construct(*_eggUI, saveLoadSystem);
}

// An empty reference is never counted as completed, yet it still counts in the list's size, so it
// keeps the progress below 1 and the timer from starting.
int DragonEgg::CompletedTargetsCount() const
{
    return static_cast<int>(std::count_if(_targetsToStartTimer.begin(), _targetsToStartTimer.end(),
                                          [](const engine::Ref<ProgressTarget>& target)
                                          { return target && target->IsOpened(); }));
}

bool DragonEgg::AllTargetsCompleted() const
{
    // With an empty list this is 0 >= 0, so the timer may start although ComputeProgress gives 0.
    return CompletedTargetsCount() >= static_cast<int>(_targetsToStartTimer.size());
}

float DragonEgg::ComputeProgress() const
{
    if (_targetsToStartTimer.empty())
        return 0.0f;
    // Three opened targets out of four give 0.75. The empty list has returned above, which keeps
    // this division off zero.
    const float share = static_cast<float>(CompletedTargetsCount()) / static_cast<float>(_targetsToStartTimer.size());
    return std::clamp(share, 0.0f, 1.0f);
}

void DragonEgg::Initialize()
{
    RequireField(static_cast<bool>(_saveLoadSystem), "save system (Construct was not called)");
    _normalizedEggProgress = ComputeProgress();
    _eggVisual->Initialize(_normalizedEggProgress);
    _eggUI->Initialize(_normalizedEggProgress);
    _eggTimer->Initialize();
    _initialized = true;
    // The timer is initialised before this because TryStartTimer asks whether it is running. The
    // _listening test keeps a second Initialize from subscribing twice.
    if (TryStartTimer() || _listening)
        return;
    _listening = true;
    for (const engine::Ref<ProgressTarget>& target : _targetsToStartTimer)
        if (ProgressTarget* step = target.Get())
            step->Completed.Subscribe(this, &DragonEgg::OnTargetCompleted);
}

void DragonEgg::OnTargetCompleted(ProgressTarget&)
{
    UpgradeEgg();
}

void DragonEgg::UpgradeEgg(const std::function<void()>& onCutsceneFinished)
{
    // Counts calls only; the progress comes from the targets, so an upgrade without a newly opened
    // target replays the cut-scene at the same size.
    ++_upgradesCount;
    // The bare egg of a scene not yet set up only counts.
    if (!_initialized)
    {
        if (onCutsceneFinished)
            onCutsceneFinished();
        return;
    }
    _normalizedEggProgress = ComputeProgress();
    _eggVisual->PlayCutScene(_normalizedEggProgress, onCutsceneFinished, 0.0f);
    _eggUI->AnimateToFillProgress(_normalizedEggProgress);
    // The targets are checked when the wait ends, not when it begins. With a 5 s delay and the
    // last two targets completed at 0 s and 2 s, the first wait starts the timer at 5 s; the
    // second, at 7 s, does nothing if it is still running.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartFirstTimer, [this] { TryStartTimer(); });
}

void DragonEgg::PlayCutScene(float additionalWaitTime)
{
    _eggVisual->PlayCutScene(_normalizedEggProgress, {}, additionalWaitTime);
}

bool DragonEgg::TryStartTimer()
{
    if (!AllTargetsCompleted() || _eggTimer->IsRunning())
        return false;
    _eggTimer->StartTimer();
    return true;
}

void DragonEgg::StopListeningToTargets()
{
    if (!_listening)
        return;
    // Cleared so that a later Initialize could subscribe again.
    _listening = false;
    for (const engine::Ref<ProgressTarget>& target : _targetsToStartTimer)
        if (ProgressTarget* step = target.Get())
            step->Completed.UnsubscribeAll(this);
}

void DragonEgg::OnDestroy()
{
    StopListeningToTargets();
}

} // namespace Quorvane::Environment::MainCity
