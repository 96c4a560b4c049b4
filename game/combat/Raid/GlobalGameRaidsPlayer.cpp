#include "game/combat/Raid/GlobalGameRaidsPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/AllGameRaidsContainer.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalRaidsSaving.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TimeUtilities.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

namespace Quorvane::Core::Raids
{

namespace
{

// Who the saved raids took so far, in saved order: the record that holds the hero, and the one that holds each
// soldier's id.
struct TakenBySavedRaids
{
    std::optional<std::size_t> heroRaid;
    std::unordered_map<int, std::size_t> soldiers;
};

// Mends a saved record against those before it, each mend warned of: an impossible passed time starts from 0; the
// hero and a soldier already in an earlier raid (or listed twice) stay there. False for a record left with no one
// of its own, which is dropped.
bool RepairSavedRecord(std::span<Combat::Raid::ActiveRaidSavedData> records, std::size_t index,
                       TakenBySavedRaids& taken, Combat::Raid::GlobalRaidsSaving& saving)
{
    Combat::Raid::ActiveRaidSavedData& record = records[index];
    const std::string prefix = Combat::Raid::GlobalRaidsSaving::WarningPrefix() + ": ";
    const std::string raid = "raid '" + record.RaidDataName + "'";
    // Each repair keeps the text as read once, before its own warning.
    const auto warn = [&](const std::string& message)
    {
        saving.KeepTextAsRead();
        engine::Log::Warning(prefix + message);
    };

    // The int's lowest value is where a broken time saturates, not a time a raid has run.
    if (record.PassedTime == std::numeric_limits<int>::min())
    {
        warn(raid + " has the passed time " + std::to_string(record.PassedTime) +
             ", no time a raid can have run; it starts again from 0");
        record.PassedTime = 0;
    }

    // The hero and each soldier are in one raid at most: the first in saved order keeps them.
    const bool hadSomeone = record.HasPlayer || !record.SoldiersInRaid.empty();
    if (record.HasPlayer)
    {
        if (taken.heroRaid)
        {
            warn(raid + " takes the hero, who is already in raid '" + records[*taken.heroRaid].RaidDataName +
                 "'; it goes on without him");
            record.HasPlayer = false;
        }
        else
            taken.heroRaid = index;
    }
    std::size_t keptSoldiers = 0;
    for (const int id : record.SoldiersInRaid)
    {
        const auto [first, added] = taken.soldiers.emplace(id, index);
        if (added)
            record.SoldiersInRaid[keptSoldiers++] = id;
        else if (first->second == index)
            warn("soldier " + std::to_string(id) + " is listed twice in " + raid + "; he goes once");
        else
            warn("soldier " + std::to_string(id) + " of " + raid + " is already in raid '" +
                 records[first->second].RaidDataName + "'; he stays there");
    }
    record.SoldiersInRaid.resize(keptSoldiers);
    // A raid whose every member went with an earlier one is a copy of it, which would come back and pay again.
    if (hadSomeone && !record.HasPlayer && record.SoldiersInRaid.empty())
    {
        warn(raid + " has no one left who is not in an earlier raid; the record is dropped");
        return false;
    }
    return true;
}

} // namespace

GlobalGameRaidsPlayer::GlobalGameRaidsPlayer() = default;
GlobalGameRaidsPlayer::~GlobalGameRaidsPlayer() = default;

void GlobalGameRaidsPlayer::Construct(Core::ISceneChanger& sceneChanger,
                                      Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                      Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData)
{
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _globalPlayerSquadData = engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData>(globalPlayerSquadData);
    _raidSaving =
        std::make_unique<Combat::Raid::GlobalRaidsSaving>(saveLoadSystem, _activeRaids, _delayBetweenSavingRaidData);
    // One set of callbacks for every entry.
    _movedToRaidTarget = [this](Combat::Raid::ActiveRaidData& raid) { OnMovedToRaidTarget(raid); };
    _raidingCompleted = [this](Combat::Raid::ActiveRaidData& raid) { OnRaidingCompleted(raid); };
    _returnedToCity = [this](Combat::Raid::ActiveRaidData& raid) { OnReturnedToCity(raid); };
    _savedTextMayHaveChanged = [this](Combat::Raid::ActiveRaidData& raid) { _raidSaving->PieceMayHaveChanged(raid); };
    _activeRaids.reserve(8);
    _retiredRaids.reserve(8);
}

void GlobalGameRaidsPlayer::Initialize()
{
    if (_initialized)
        return;
    if (!_allGameRaidsContainer)
        Helpers::ThrowMisconfigured(*this, "GlobalGameRaidsPlayer", "has no _allGameRaidsContainer");
    _initialized = true;
    _allGameRaidsContainer->InitializeRaidsData(*this);
    _sceneChanger->RequestedToLoadNewScene().Subscribe(this, &GlobalGameRaidsPlayer::OnRequestedToLoadNewScene);
    _sceneChanger->SceneLoaded().Subscribe(this, &GlobalGameRaidsPlayer::OnSceneLoaded);
    _raidSaving->Initialize();
    LoadAndInitializeSavedRaids();
    if (const std::string missionKey = _raidSaving->CurrentMissionRaid(); !missionKey.empty())
    {
        Core::Raids::StaticRaidData* missionRaid = nullptr;
        if (_allGameRaidsContainer->TryGetRaidByKey(missionKey, missionRaid))
            SetCurrentMissionRaid(missionRaid);
        else
        {
            // Gone from the catalogue, as an unknown raid's record is: forgotten at the next save.
            engine::Log::Warning(Combat::Raid::GlobalRaidsSaving::WarningPrefix() + ": the mission raid '" +
                                 missionKey + "' names no raid of AllGameRaidsContainer; there is no mission raid");
            _raidSaving->SetCurrentMissionRaid({});
        }
    }
}

void GlobalGameRaidsPlayer::LoadAndInitializeSavedRaids()
{
    std::vector<Combat::Raid::ActiveRaidSavedData> records = _raidSaving->LoadSavedData();
    const std::int64_t now = Helpers::TimeUtilities::CurrentTimeLong();
    TakenBySavedRaids taken;
    for (std::size_t index = 0; index < records.size(); ++index)
    {
        Combat::Raid::ActiveRaidSavedData& record = records[index];
        Core::Raids::StaticRaidData* raid = nullptr;
        if (!_allGameRaidsContainer->TryGetRaidByKey(record.RaidDataName, raid))
        {
            engine::Log::Warning("Trying to load active raid with key '" + record.RaidDataName +
                                 "'. But AllGameRaidsContainer doesn't have any data with this key");
            continue;
        }
        if (!RepairSavedRecord(records, index, taken, *_raidSaving))
            continue;
        // Summed in 64 bits: a clock set years forward must not wrap the raid back to its start.
        const std::int64_t elapsed = (now - record.LastSavedTime) / engine::Clock::TicksPerSecond;
        const std::int64_t caughtUp =
            std::clamp<std::int64_t>(static_cast<std::int64_t>(record.PassedTime) + elapsed,
                                     std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        float passedTime = static_cast<float>(caughtUp);
        // The hero's raid waits in its raid scene, which it reaches 1 s into raiding.
        if (record.HasPlayer && static_cast<double>(caughtUp) > static_cast<double>(raid->TimeToMoveToRaid()))
            passedTime = raid->TimeToMoveToRaid() + 1.0f;
        RegisterActiveRaid(std::make_unique<Combat::Raid::ActiveRaidData>(
            *raid, passedTime, record.HasPlayer, ResolveMembers(record.SoldiersInRaid), record));
    }
}

std::vector<GlobalGameRaidsPlayer::MemberPtr>
GlobalGameRaidsPlayer::ResolveMembers(std::span<const int> uniqueIds) const
{
    // An id the roster no longer has is skipped with its warning; the record keeps the ids as read.
    return _globalPlayerSquadData->GetSoldiersByUId(uniqueIds);
}

Combat::Raid::ActiveRaidData& GlobalGameRaidsPlayer::StartNewRaid(Core::Raids::StaticRaidData& raidData, bool hasPlayer,
                                                                  std::span<const MemberPtr> raidSoldiers)
{
    std::vector<int> ids;
    ids.reserve(raidSoldiers.size());
    for (const MemberPtr& soldier : raidSoldiers)
        if (soldier)
            ids.push_back(soldier->UniqueID());
    std::vector<MemberPtr> members(raidSoldiers.begin(), raidSoldiers.end());
    Combat::Raid::ActiveRaidData& raid = RegisterActiveRaid(std::make_unique<Combat::Raid::ActiveRaidData>(
        raidData, 0.0f, hasPlayer, std::move(members),
        Combat::Raid::GlobalRaidsSaving::GenerateSaveData(raidData.UniqueRaidKey(), hasPlayer, std::move(ids))));
    SaveActiveRaids();
    return raid;
}

Combat::Raid::ActiveRaidData&
GlobalGameRaidsPlayer::RegisterActiveRaid(std::unique_ptr<Combat::Raid::ActiveRaidData> raid)
{
    raid->MovedToRaidTarget = _movedToRaidTarget;
    raid->RaidingCompleted = _raidingCompleted;
    raid->ReturnedToCity = _returnedToCity;
    raid->SavedTextMayHaveChanged = _savedTextMayHaveChanged;
    Combat::Raid::ActiveRaidData& registered = *_activeRaids.emplace_back(std::move(raid));
    _activeRaidStarted.Raise(registered);
    return registered;
}

void GlobalGameRaidsPlayer::Update()
{
    if (_raidSaving)
        _raidSaving->OpenFrame();
    if (_isLoadingScene || !_initialized)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // By index from the end: an entry may leave the list during its own update.
    for (std::size_t i = _activeRaids.size(); i-- > 0;)
        if (i < _activeRaids.size())
            _activeRaids[i]->Update(deltaTime);
    _raidSaving->Update(deltaTime);
    _retiredRaids.clear();
}

void GlobalGameRaidsPlayer::AfterAnimationUpdate()
{
    // The frame's last phase: what the frame changed after its first save is written here, once.
    if (_raidSaving)
        _raidSaving->FlushFrame();
}

void GlobalGameRaidsPlayer::OnMovedToRaidTarget(Combat::Raid::ActiveRaidData& raid)
{
    SaveActiveRaids();
    if (raid.HasPlayer())
        ActivatePlayerActiveRaid(raid);
    _activeRaidReachedToPoint.Raise(raid);
}

void GlobalGameRaidsPlayer::OnRaidingCompleted(Combat::Raid::ActiveRaidData& raid)
{
    SaveActiveRaids();
    _activeRaidRaidingFinished.Raise(raid);
}

void GlobalGameRaidsPlayer::OnReturnedToCity(Combat::Raid::ActiveRaidData& raid)
{
    // Where the scene keeps no inventory (the boot scene) the raid waits, complete, for the first scene that
    // does: it is retried every frame, and saved as it stands meanwhile.
    if (!raid.HasPlayer() && !Core::LevelServices::HasService<MetaStorages::IMainMetaStorage>())
        return;
    const auto it =
        std::find_if(_activeRaids.begin(), _activeRaids.end(),
                     [&](const std::unique_ptr<Combat::Raid::ActiveRaidData>& entry) { return entry.get() == &raid; });
    if (it == _activeRaids.end())
        return;
    if (_raidSaving)
        _raidSaving->RaidRemoved(raid);
    _retiredRaids.push_back(std::move(*it));
    _activeRaids.erase(it);
    raid.MovedToRaidTarget = nullptr;
    raid.RaidingCompleted = nullptr;
    raid.ReturnedToCity = nullptr;
    raid.SavedTextMayHaveChanged = nullptr;
    // The removal and the payment are GLOBAL writes of this one frame, so the store commits them together.
    SaveActiveRaids();
    if (!raid.HasPlayer())
        PayReward(raid.RaidToPlay());
    _activeRaidReturnedToCity.Raise(raid);
}

void GlobalGameRaidsPlayer::PayReward(const Core::Raids::StaticRaidData& raid)
{
    auto* storage = Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>();
    if (!storage)
        return;
    for (const WorldResources::ResourcesAmountData& reward : raid.ResultResources())
    {
        if (reward.Amount <= 0 || !reward.ResourceType)
            continue;
        // A unit the inventory has no room for is dropped.
        MetaStorages::IMetaStorage* into = nullptr;
        for (int unit = 0; unit < reward.Amount; ++unit)
            storage->TryAddResource(*reward.ResourceType, into);
    }
}

bool GlobalGameRaidsPlayer::HasActiveRaid(const Core::Raids::StaticRaidData& raid,
                                          Combat::Raid::ActiveRaidData*& activeRaid) const
{
    for (auto it = _activeRaids.rbegin(); it != _activeRaids.rend(); ++it)
        if (&(*it)->RaidToPlay() == &raid)
        {
            activeRaid = it->get();
            return true;
        }
    activeRaid = nullptr;
    return false;
}

bool GlobalGameRaidsPlayer::HasActiveRaid(std::span<const engine::Ref<Core::Raids::StaticRaidData>> raids,
                                          Combat::Raid::ActiveRaidData*& activeRaid) const
{
    for (const engine::Ref<Core::Raids::StaticRaidData>& raid : raids)
        if (raid && HasActiveRaid(*raid, activeRaid))
            return true;
    activeRaid = nullptr;
    return false;
}

bool GlobalGameRaidsPlayer::HasActiveAndReadyPlayerRaid(Combat::Raid::ActiveRaidData*& raid)
{
    for (const std::unique_ptr<Combat::Raid::ActiveRaidData>& candidate : _activeRaids)
        if (candidate->HasPlayer() && candidate->CurrentState() != Combat::Raid::RaidState::GoingToTarget)
        {
            raid = candidate.get();
            return true;
        }
    raid = nullptr;
    return false;
}

void GlobalGameRaidsPlayer::ActivatePlayerActiveRaid(Combat::Raid::ActiveRaidData& raid)
{
    _currentPlayerPlayingRaid.Reset(&raid.RaidToPlay());
    // The raid scene spawns exactly these soldiers.
    _globalPlayerSquadData->ClearAllSelectedSoldiers();
    for (const MemberPtr& member : raid.RaidMembers())
        _globalPlayerSquadData->AddSelectedSoldier(member);
    engine::Ref<Core::SceneData> current = _sceneChanger->CurrentScene();
    _previousScene = current && current->SceneType() == Core::SceneType::Default ? current : nullptr;
    const engine::Ref<Core::SceneData>& raidScene = raid.RaidToPlay().RaidScene();
    if (!raidScene)
    {
        engine::Log::Error("Raid '" + raid.RaidToPlay().UniqueRaidKey() + "' has no _raidScene to load");
        return;
    }
    _sceneChanger->LoadScene(*raidScene);
}

bool GlobalGameRaidsPlayer::HasSoldierInActiveRaid(const Combat::PlayerSquad::SquadMemberData& member) const
{
    return std::any_of(_activeRaids.begin(), _activeRaids.end(),
                       [&](const std::unique_ptr<Combat::Raid::ActiveRaidData>& raid)
                       { return raid->HasSoldier(member); });
}

bool GlobalGameRaidsPlayer::HasPlayerInActiveRaid() const
{
    return std::any_of(_activeRaids.begin(), _activeRaids.end(),
                       [](const std::unique_ptr<Combat::Raid::ActiveRaidData>& raid) { return raid->HasPlayer(); });
}

engine::Ref<Core::SceneData> GlobalGameRaidsPlayer::PreviousScene() const
{
    if (_previousScene)
        return _previousScene;
    engine::Ref<Core::AllGameScenesDataContainer> catalogue = _sceneChanger->AllGameScenesContainer();
    return catalogue ? catalogue->MainCity() : nullptr;
}

const std::string& GlobalGameRaidsPlayer::CompletedKey(const Core::Raids::StaticRaidData& raid) const
{
    // Built once per key: the map and the raid windows ask for counts often.
    const std::string& key = raid.UniqueRaidKey();
    auto it = _raidKeys.find(key);
    if (it == _raidKeys.end())
        it = _raidKeys.emplace(key, key + std::string(RAID_COMPLETED_KEY)).first;
    return it->second;
}

int GlobalGameRaidsPlayer::GetCompletedRaidsCount(const Core::Raids::StaticRaidData* raidData) const
{
    if (!raidData || !_saveLoadSystem)
        return 0;
    return _saveLoadSystem->GlobalScope().GetInt(CompletedKey(*raidData), 0);
}

void GlobalGameRaidsPlayer::MarkRaidAsCompleted(Core::Raids::StaticRaidData& raidData)
{
    _saveLoadSystem->GlobalScope().SaveInt(CompletedKey(raidData), GetCompletedRaidsCount(&raidData) + 1);
    if (Combat::Raid::ActiveRaidData* raid = nullptr; HasActiveRaid(raidData, raid))
        OnReturnedToCity(*raid);
    _raidCompleted.Raise(raidData);
}

void GlobalGameRaidsPlayer::MarkCurrentRaidAsCompleted()
{
    if (Core::Raids::StaticRaidData* raid = _currentPlayerPlayingRaid.Get())
        MarkRaidAsCompleted(*raid);
}

void GlobalGameRaidsPlayer::SetCurrentMissionRaid(Core::Raids::StaticRaidData* raid)
{
    _currentMissionRaid.Reset(raid);
    _raidSaving->SetCurrentMissionRaid(raid ? std::string_view(raid->UniqueRaidKey()) : std::string_view());
    SaveActiveRaids();
    _currentMissionRaidChanged.Raise(raid);
}

void GlobalGameRaidsPlayer::SaveActiveRaids()
{
    if (_raidSaving)
        _raidSaving->SaveActiveRaids();
}

void GlobalGameRaidsPlayer::OnRequestedToLoadNewScene(const Core::SceneData&)
{
    _isLoadingScene = true;
}

void GlobalGameRaidsPlayer::OnSceneLoaded(const Core::SceneData& scene)
{
    _isLoadingScene = false;
    if (!_allGameRaidsContainer->IsRaidScene(scene))
        _currentPlayerPlayingRaid = nullptr;
    SaveActiveRaids();
}

void GlobalGameRaidsPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_allGameRaidsContainer", _allGameRaidsContainer);
    visitor("_delayBetweenSavingRaidData", _delayBetweenSavingRaidData);
}

void GlobalGameRaidsPlayer::OnDestroy()
{
    if (Core::ISceneChanger* sceneChanger = _sceneChanger.Get())
    {
        sceneChanger->RequestedToLoadNewScene().UnsubscribeAll(this);
        sceneChanger->SceneLoaded().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Core::Raids
