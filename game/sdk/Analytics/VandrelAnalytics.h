#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"

#include <string>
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

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's analytics over the maker's SDK. There is no SDK on this platform: each event is logged and kept, in
// the order sent, for whoever reads the run afterwards.
class VandrelAnalytics final : public engine::Component, public IGameAnalytics
{
public:
    static constexpr const char* FTUE_EVENT = "ftue_analytics";

    struct SentEvent
    {
        std::string Name;
        std::string Context;
    };

    void Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, ISceneChanger& sceneChanger);
    // Every scene load from now on sends the first-level-loaded event, once in the game's life.
    void Initialize();

    void BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression) override;
    void LoadSavedData() override;
    void InvokeFirstGameStartEvent() override;

    const std::vector<SentEvent>& SentEvents() const { return _sentEvents; }
    int CurrentLevel() const { return _currentLevel; }
    const std::string& LastStartedTarget() const { return _lastStartedTarget; }

protected:
    void OnDestroy() override;

private:
    void OnSceneLoaded(const SceneData& scene);
    void SendEvent(std::string name, std::string context);

    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<ISceneChanger> _sceneChanger;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    std::vector<SentEvent> _sentEvents;
    int _currentLevel = 1;
    std::string _lastStartedTarget;
    bool _initialized = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
