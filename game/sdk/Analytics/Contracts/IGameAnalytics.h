#pragma once

#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <string_view>

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's analytics: the marked steps of each scene's progression as numbered SDK levels, levels without a
// step, custom events, the first-time events and the rate-the-app request.
class IGameAnalytics : public IProjectService
{
public:
    // Reads the analytics' own saved level and last started step from the global scope.
    virtual void LoadSavedData() = 0;
    // Follows the scene's progression from now on; once per scene start, after LoadSavedData.
    virtual void BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression) = 0;
    // Asks for the rate popup when the SDK is up; returns whether it was.
    virtual bool ShowRateUsPopUp() = 0;
    // One level that starts and completes at once, after closing the level that is open.
    virtual void InvokeStartedAndCompletedLevel(std::string_view context) = 0;
    virtual void InvokeCustomEvent(std::string_view eventName, std::string_view context) = 0;
    // Sends the first-launch event the first time it is called in the game's life, and nothing afterwards.
    virtual void InvokeFirstGameStartEvent() = 0;
    // Sends the first-level-loaded event the first time it is called in the game's life, and nothing afterwards.
    virtual void InvokeFirstLevelLoadedEvent() = 0;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
