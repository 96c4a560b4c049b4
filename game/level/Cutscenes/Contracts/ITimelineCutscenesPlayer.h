#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <functional>
#include <string_view>

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::TimelineCutscenes
{

// The scene's cut-scene playback, a level service. One cut-scene plays at a time, always for its full length:
// while it plays the player's input is blocked and the joystick, the gameplay canvases, the living characters'
// health bars and the ground arrows are hidden.
class ITimelineCutscenesPlayer : public ILevelService
{
public:
    using CutsceneEvent = engine::Event<ITimelineCutscenesPlayer&, const Cutscenes::TimelineCutscene&>;
    using CutsceneEndedCallback = std::function<void(const Cutscenes::TimelineCutscene&)>;

    // True from Play until that cut-scene's end.
    virtual bool IsPlayingCutscene() const = 0;
    // Plays the cut-scene; `onCutsceneEnded` (may be empty) gets it at its end, after CutsceneEnded. Asked while
    // one plays, it does nothing and the callback never runs. The cut-scene must outlive its playing.
    virtual void Play(const Cutscenes::TimelineCutscene& cutscene, CutsceneEndedCallback onCutsceneEnded = {}) = 0;
    // Raised as a cut-scene starts, with the player and the cut-scene.
    virtual CutsceneEvent& CutsceneStarted() = 0;
    // Raised as a cut-scene ends, once the scene is given back (input free, canvases shown).
    virtual CutsceneEvent& CutsceneEnded() = 0;
    // Raised for each signal marker the playing cut-scene passes, in order, with its name.
    virtual engine::Event<const Cutscenes::TimelineCutscene&, std::string_view>& SignalReached() = 0;
};

} // namespace Quorvane::Level::TimelineCutscenes
