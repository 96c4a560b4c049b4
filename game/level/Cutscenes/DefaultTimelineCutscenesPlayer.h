#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelinePlayback.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class LevelCharacters;
} // namespace Quorvane::Characters

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

namespace Quorvane::Level::TimelineCutscenes
{

// Plays the scene's cut-scenes, one at a time and each for its full length. As one starts it puts the rig on its
// cut-scene camera, shows the bars and hides the gameplay canvases, blocks the input and hides the joystick, starts
// the cut-scene's timeline on this scene (a bare cut-scene has none), hides the health bars of the living
// characters and pops the ground arrows, then raises CutsceneStarted. Each signal marker the timeline passes is
// raised as SignalReached. When the cut-scene's length has passed in scaled time (a later frame for a length of 0)
// it stops a timeline still running, gives all of that back but the health bars, blends the camera back to the
// hero, raises CutsceneEnded and then calls the Play's callback. The callback stays kept until the next Play.
class DefaultTimelineCutscenesPlayer final : public engine::Component,
                                             public ITimelineCutscenesPlayer,
                                             public Characters::IInputBlockerSource
{
public:
    DefaultTimelineCutscenesPlayer();
    ~DefaultTimelineCutscenesPlayer() override;

    void Construct(Characters::IPlayerInput& playerInput, CameraStuff::ICameraController& cameraController,
                   Characters::LevelCharacters& levelCharacters, UI::MainCanvas& mainCanvas,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization);
    void Initialize() {}

    bool IsPlayingCutscene() const override { return _isPlaying; }
    void Play(const Cutscenes::TimelineCutscene& cutscene, CutsceneEndedCallback onCutsceneEnded = {}) override;
    CutsceneEvent& CutsceneStarted() override { return _cutsceneStarted; }
    CutsceneEvent& CutsceneEnded() override { return _cutsceneEnded; }
    engine::Event<const Cutscenes::TimelineCutscene&, std::string_view>& SignalReached() override
    {
        return _signalReached;
    }

    // The cut-scene now or last played; null before the first.
    const Cutscenes::TimelineCutscene* CurrentCutscene() const { return _currentCutscene.Get(); }

private:
    void HideHealthBars();
    void OnTimelineSignal(const std::string& signalName);
    void OnCutsceneEnded();

    engine::Ref<const Cutscenes::TimelineCutscene> _currentCutscene;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    CutsceneEndedCallback _cutsceneEndedAction;
    bool _isPlaying = false;
    engine::TimelinePlayback _playback;
    CutsceneEvent _cutsceneStarted;
    CutsceneEvent _cutsceneEnded;
    engine::Event<const Cutscenes::TimelineCutscene&, std::string_view> _signalReached;
};

} // namespace Quorvane::Level::TimelineCutscenes
