#include "game/combat/Raid/GlobalGameRaidsPlayer.h"

#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

#include <string>

namespace Quorvane::Combat::Raid
{

void GlobalGameRaidsPlayer::Construct(Core::ISceneChanger& sceneChanger,
                                      Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                      PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData)
{
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _globalPlayerSquadData = engine::Ref<PlayerSquad::GlobalPlayerSquadData>(globalPlayerSquadData);
}

void GlobalGameRaidsPlayer::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _sceneChanger->RequestedToLoadNewScene().Subscribe(this, &GlobalGameRaidsPlayer::OnRequestedToLoadNewScene);
    _sceneChanger->SceneLoaded().Subscribe(this, &GlobalGameRaidsPlayer::OnSceneLoaded);
}

bool GlobalGameRaidsPlayer::HasActiveAndReadyPlayerRaid(ActiveRaidData*& raid)
{
    for (ActiveRaidData& candidate : _activeRaids)
        if (candidate._hasPlayer && candidate.State != RaidState::GoingToTarget)
        {
            raid = &candidate;
            return true;
        }
    raid = nullptr;
    return false;
}

void GlobalGameRaidsPlayer::ActivatePlayerActiveRaid(ActiveRaidData& raid)
{
    _currentPlayerPlayingRaid = raid.RaidData;
    _globalPlayerSquadData->ClearAllSelectedSoldiers();
    for (const auto& member : _globalPlayerSquadData->GetSoldiersByUId(raid.MemberUids))
        _globalPlayerSquadData->AddSelectedSoldier(member);
    engine::Ref<Core::SceneData> current = _sceneChanger->CurrentScene();
    _previousScene = current && current->SceneType() == Core::SceneType::Default ? current : nullptr;
    if (Core::Raids::StaticRaidData* data = raid.RaidData.Get(); data && data->RaidScene())
        _sceneChanger->LoadScene(*data->RaidScene());
}

engine::Ref<Core::SceneData> GlobalGameRaidsPlayer::PreviousScene() const
{
    if (_previousScene)
        return _previousScene;
    engine::Ref<Core::AllGameScenesDataContainer> catalogue = _sceneChanger->AllGameScenesContainer();
    return catalogue ? catalogue->MainCity() : nullptr;
}

int GlobalGameRaidsPlayer::GetCompletedRaidsCount(const Core::Raids::StaticRaidData* raidData) const
{
    if (!raidData)
        return 0;
    return _saveLoadSystem->GlobalScope().GetInt(
        raidData->UniqueRaidKey() + std::string(Core::SaveLoad::SaveLoadConstants::COMPLETED_KEY), 0);
}

void GlobalGameRaidsPlayer::MarkRaidAsCompleted(Core::Raids::StaticRaidData& raidData)
{
    _saveLoadSystem->GlobalScope().SaveInt(raidData.UniqueRaidKey() +
                                               std::string(Core::SaveLoad::SaveLoadConstants::COMPLETED_KEY),
                                           GetCompletedRaidsCount(&raidData) + 1);
    for (ActiveRaidData& raid : _activeRaids)
        if (raid.RaidData.Get() == &raidData)
            raid.State = RaidState::ReturningToCity;
    _raidCompleted.Raise(raidData);
}

void GlobalGameRaidsPlayer::OnRequestedToLoadNewScene(const Core::SceneData&)
{
    _isLoadingScene = true;
}

void GlobalGameRaidsPlayer::OnSceneLoaded(const Core::SceneData& scene)
{
    _isLoadingScene = false;
    if (scene.SceneType() != Core::SceneType::Raid)
        _currentPlayerPlayingRaid = nullptr;
}

void GlobalGameRaidsPlayer::OnDestroy()
{
    if (Core::ISceneChanger* sceneChanger = _sceneChanger.Get())
    {
        sceneChanger->RequestedToLoadNewScene().UnsubscribeAll(this);
        sceneChanger->SceneLoaded().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Combat::Raid
