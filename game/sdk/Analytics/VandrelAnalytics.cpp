#include "game/sdk/Analytics/VandrelAnalytics.h"

#include "engine/core/Log.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

#include <utility>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

using SaveLoad::SaveLoadConstants;

void VandrelAnalytics::Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, ISceneChanger& sceneChanger)
{
    _saveLoadSystem = engine::Ref<SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<ISceneChanger>(sceneChanger);
}

void VandrelAnalytics::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _sceneChanger->SceneLoaded().Subscribe(this, &VandrelAnalytics::OnSceneLoaded);
}

void VandrelAnalytics::BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression)
{
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
}

void VandrelAnalytics::LoadSavedData()
{
    SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    _currentLevel = global.GetInt("analytics_current_level", 1);
    _lastStartedTarget = global.GetString("analytics_last_started_target", "");
}

void VandrelAnalytics::InvokeFirstGameStartEvent()
{
    SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    if (global.GetBool(SaveLoadConstants::FIRST_LAUNCH_KEY, false))
        return;
    engine::Log::Message("<color=cyan><b>FIRST GAME LAUNCH</b></color>", this);
    global.SaveBool(SaveLoadConstants::FIRST_LAUNCH_KEY, true);
    SendEvent(FTUE_EVENT, std::string(SaveLoadConstants::FIRST_LAUNCH_KEY));
}

void VandrelAnalytics::OnSceneLoaded(const SceneData&)
{
    SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    if (global.GetBool(SaveLoadConstants::FIRST_LEVEL_LOADED, false))
        return;
    global.SaveBool(SaveLoadConstants::FIRST_LEVEL_LOADED, true);
    SendEvent(FTUE_EVENT, std::string(SaveLoadConstants::FIRST_LEVEL_LOADED));
}

void VandrelAnalytics::SendEvent(std::string name, std::string context)
{
    engine::Log::Message("Analytics Event: " + name + " " + context, this);
    _sentEvents.push_back({std::move(name), std::move(context)});
}

void VandrelAnalytics::OnDestroy()
{
    if (ISceneChanger* sceneChanger = _sceneChanger.Get())
        sceneChanger->SceneLoaded().UnsubscribeAll(this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
