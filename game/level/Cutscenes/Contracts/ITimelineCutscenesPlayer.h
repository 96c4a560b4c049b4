#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::TimelineCutscenes
{

// The scene's cut-scene playback, a level service.
class ITimelineCutscenesPlayer : public ILevelService
{
public:
    virtual bool IsPlayingCutscene() const = 0;
    // Raised as a cut-scene starts, with the player and the cut-scene.
    virtual engine::Event<ITimelineCutscenesPlayer&, const Cutscenes::TimelineCutscene&>& CutsceneStarted() = 0;
};

} // namespace Quorvane::Level::TimelineCutscenes
