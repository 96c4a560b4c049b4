#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Level::Cutscenes
{

// The scene's cut-scene playback, a level service.
class ITimelineCutscenesPlayer : public ILevelService
{
public:
    virtual bool IsPlayingCutscene() const = 0;
};

} // namespace Quorvane::Level::Cutscenes
