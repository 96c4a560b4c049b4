#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's analytics over the maker's SDK. Every progression step marked for analytics is one SDK level: its
// activation sends "level_start" with the running level number and the step's context, its completion
// "level_complete" with the same number, which then advances. The number and the context of the level left open
// are saved in the global scope, so that numbering goes on across scenes and runs and a level started before a
// restart is not started again. Without the SDK the events are dropped but the numbering and the saved state
// advance all the same.
class VandrelAnalytics final : public engine::Component, public IGameAnalytics
{
public:
    static constexpr const char* FTUE_EVENT = "ftue_analytics";
    static constexpr const char* CURRENT_LEVEL_KEY = "analytics_current_level";
    static constexpr const char* LAST_STARTED_TARGET_KEY = "analytics_last_started_target";
    static constexpr int START_LEVEL_INDEX = 1;

    void Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, ISceneChanger& sceneChanger);
    // Every scene load from now on sends the first-level-loaded event, once in the game's life.
    void Initialize();

    void LoadSavedData() override;
    void BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression) override;
    bool ShowRateUsPopUp() override;
    void InvokeStartedAndCompletedLevel(std::string_view context) override;
    void InvokeCustomEvent(std::string_view eventName, std::string_view context) override;
    void InvokeFirstGameStartEvent() override;
    void InvokeFirstLevelLoadedEvent() override;

    // Whether the SDK is up.
    bool Active() const;
    // The number of the current or next level.
    int CurrentLevel() const { return _currentTargetLevel; }
    const std::string& LastStartedTarget() const { return _lastStartedTarget; }
    // Whether that context's level is the one left open.
    bool EventForTargetStarted(std::string_view eventContext) const { return _lastStartedTarget == eventContext; }
    // The contexts of the levels without a step (InvokeStartedAndCompletedLevel), in call order, for the whole run.
    const std::vector<std::string>& SentEvents() const { return _sentEvents; }

protected:
    void OnDestroy() override;

private:
    void OnSceneLoaded(const SceneData& scene);
    void OnShowedNewTarget(Level::Progression::ProgressTarget& target);
    void OnCompletedTarget(Level::Progression::ProgressTarget& target);
    void OnAllTargetsCompleted();

    void SetAndStartCurrentTarget(Level::Progression::ProgressTarget& newTarget);
    void CompleteCurrentTarget();
    void InvokeStartedLevel(std::string_view eventFullContext);
    void InvokeCompletedLevel(std::string_view eventFullContext);
    void SetLastStartedTarget(std::string_view lastStartedTarget);
    // Once in the game's life: the bool under `key` marks it sent (saved even when the SDK drops the event).
    void InvokeFirstTimeEvent(std::string_view key, std::string_view logText);
    void UnsubscribeFromProgression();

    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<ISceneChanger> _sceneChanger;
    bool _loggedLoadTime = false;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Level::Progression::ProgressTarget> _currentTarget;
    int _currentTargetLevel = 0;
    std::string _lastStartedTarget;
    std::vector<std::string> _sentEvents;
    bool _initialized = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
