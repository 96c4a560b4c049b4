#pragma once

#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's analytics: the progression of each scene as levels, custom events and the first-launch events.
class IGameAnalytics : public IProjectService
{
public:
    // Follows the scene's progression from now on; once per scene start.
    virtual void BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression) = 0;
    // Reads the analytics' own saved level and last started step from the global scope.
    virtual void LoadSavedData() = 0;
    // Sends the first-launch event the first time it is called in the game's life, and nothing afterwards.
    virtual void InvokeFirstGameStartEvent() = 0;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
