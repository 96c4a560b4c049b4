#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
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
namespace Raids
{
class AllGameRaidsContainer;
}
} // namespace Quorvane::Core

namespace Quorvane::Combat::PlayerSquad
{
class GlobalPlayerSquadData;
}

namespace Quorvane::Combat::Raid
{
class GlobalRaidsSaving;
}

namespace Quorvane::Core::Raids
{

// The raids service, a project service: every running raid for the whole run. Advances them each frame (from
// the last to the first, paused from a scene-load request until that scene has loaded), starts raids for the
// raid setup window, pays a raid without the hero into the current scene's inventory when it comes back, loads
// the raid scene when a raid with the hero arrives, counts completions, keeps the current mission raid, the raid
// the hero plays and the way back, and saves the running raids in the GLOBAL text "active_raids", so that they
// go on while the game is closed.
class GlobalGameRaidsPlayer final : public engine::Component, public IProjectService
{
public:
    using RaidEvent = engine::Event<Core::Raids::StaticRaidData&>;
    using ActiveRaidEvent = engine::Event<Combat::Raid::ActiveRaidData&>;
    using MissionRaidEvent = engine::Event<Core::Raids::StaticRaidData*>;
    using MemberPtr = Combat::Raid::ActiveRaidData::MemberPtr;

    static constexpr std::string_view RAID_COMPLETED_KEY = "_completed";

    GlobalGameRaidsPlayer();
    ~GlobalGameRaidsPlayer() override;

    void Construct(Core::ISceneChanger& sceneChanger, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData);
    // After the save system and the roster: prepares the catalogue (a missing catalogue or difficulty is a
    // configuration error), follows the scene changes, loads the saved raids caught up by the wall clock and the
    // mission raid; once.
    void Initialize();

    // A new raid at passed time 0, going to its target; saved at once. `raidSoldiers` in slot order, the hero
    // left out.
    Combat::Raid::ActiveRaidData& StartNewRaid(Core::Raids::StaticRaidData& raidData, bool hasPlayer,
                                               std::span<const MemberPtr> raidSoldiers);
    const std::vector<std::unique_ptr<Combat::Raid::ActiveRaidData>>& ActiveRaids() const { return _activeRaids; }

    // The latest running raid of that data; false and null when there is none.
    bool HasActiveRaid(const Core::Raids::StaticRaidData& raid, Combat::Raid::ActiveRaidData*& activeRaid) const;
    // The first of those raids that is running.
    bool HasActiveRaid(std::span<const engine::Ref<Core::Raids::StaticRaidData>> raids,
                       Combat::Raid::ActiveRaidData*& activeRaid) const;
    // The first running raid, in list order, with the hero and past its travel to the target; false and null
    // when there is none.
    bool HasActiveAndReadyPlayerRaid(Combat::Raid::ActiveRaidData*& raid);
    // Makes the raid the one the hero plays, selects its soldiers, remembers the way back (the current scene when
    // it is a Default scene, else none) and loads the raid's scene.
    void ActivatePlayerActiveRaid(Combat::Raid::ActiveRaidData& raid);
    bool HasSoldierInActiveRaid(const Combat::PlayerSquad::SquadMemberData& member) const;
    bool HasPlayerInActiveRaid() const;
    // The remembered way back, or the catalogue's main city when there is none.
    engine::Ref<Core::SceneData> PreviousScene() const;

    // The saved count of the raid's completions; 0 for no raid.
    int GetCompletedRaidsCount(const Core::Raids::StaticRaidData* raidData) const;
    bool RaidCompletedByPlayerAtLeastOnce(const Core::Raids::StaticRaidData* raidData) const
    {
        return GetCompletedRaidsCount(raidData) > 0;
    }
    // Counts one more completion, brings a running raid of that data back (paid when it has no hero, with the
    // reward after the count) and raises RaidCompleted.
    void MarkRaidAsCompleted(Core::Raids::StaticRaidData& raidData);
    void MarkCurrentRaidAsCompleted();

    Core::Raids::StaticRaidData* CurrentPlayerPlayingRaid() const { return _currentPlayerPlayingRaid.Get(); }
    void SetCurrentPlayerPlayingRaid(Core::Raids::StaticRaidData* raid) { _currentPlayerPlayingRaid.Reset(raid); }
    Core::Raids::StaticRaidData* CurrentMissionRaid() const { return _currentMissionRaid.Get(); }
    // Stores the mission raid, saves and raises CurrentMissionRaidChanged.
    void SetCurrentMissionRaid(Core::Raids::StaticRaidData* raid);
    bool IsLoadingScene() const { return _isLoadingScene; }
    Core::Raids::AllGameRaidsContainer* AllGameRaidsContainer() const { return _allGameRaidsContainer.Get(); }
    // Saves the running raids (also on each state change, each scene load and the save timer): now, or at the end
    // of the frame when the frame saved them already.
    void SaveActiveRaids();

    ActiveRaidEvent& ActiveRaidStarted() { return _activeRaidStarted; }
    ActiveRaidEvent& ActiveRaidReachedToPoint() { return _activeRaidReachedToPoint; }
    ActiveRaidEvent& ActiveRaidRaidingFinished() { return _activeRaidRaidingFinished; }
    // After the raid is removed and saved and, without the hero, paid.
    ActiveRaidEvent& ActiveRaidReturnedToCity() { return _activeRaidReturnedToCity; }
    RaidEvent& RaidCompleted() { return _raidCompleted; }
    MissionRaidEvent& CurrentMissionRaidChanged() { return _currentMissionRaidChanged; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    void LoadAndInitializeSavedRaids();
    Combat::Raid::ActiveRaidData& RegisterActiveRaid(std::unique_ptr<Combat::Raid::ActiveRaidData> raid);
    std::vector<MemberPtr> ResolveMembers(std::span<const int> uniqueIds) const;
    void OnMovedToRaidTarget(Combat::Raid::ActiveRaidData& raid);
    void OnRaidingCompleted(Combat::Raid::ActiveRaidData& raid);
    void OnReturnedToCity(Combat::Raid::ActiveRaidData& raid);
    void PayReward(const Core::Raids::StaticRaidData& raid);
    const std::string& CompletedKey(const Core::Raids::StaticRaidData& raid) const;
    void OnRequestedToLoadNewScene(const Core::SceneData& scene);
    void OnSceneLoaded(const Core::SceneData& scene);

    engine::Ref<Core::Raids::AllGameRaidsContainer> _allGameRaidsContainer;
    float _delayBetweenSavingRaidData = 20.0f;

    std::vector<std::unique_ptr<Combat::Raid::ActiveRaidData>> _activeRaids;
    // Raids removed during this frame, kept until its end: one of them may still be in its own Update.
    std::vector<std::unique_ptr<Combat::Raid::ActiveRaidData>> _retiredRaids;
    std::unique_ptr<Combat::Raid::GlobalRaidsSaving> _raidSaving;
    bool _isLoadingScene = false;
    bool _initialized = false;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<Core::SceneData> _previousScene;
    engine::Ref<Core::Raids::StaticRaidData> _currentPlayerPlayingRaid;
    engine::Ref<Core::Raids::StaticRaidData> _currentMissionRaid;
    mutable std::map<std::string, std::string, std::less<>> _raidKeys;

    Combat::Raid::ActiveRaidData::StateCallback _movedToRaidTarget;
    Combat::Raid::ActiveRaidData::StateCallback _raidingCompleted;
    Combat::Raid::ActiveRaidData::StateCallback _returnedToCity;
    Combat::Raid::ActiveRaidData::StateCallback _savedTextMayHaveChanged;

    ActiveRaidEvent _activeRaidStarted;
    ActiveRaidEvent _activeRaidReachedToPoint;
    ActiveRaidEvent _activeRaidRaidingFinished;
    ActiveRaidEvent _activeRaidReturnedToCity;
    RaidEvent _raidCompleted;
    MissionRaidEvent _currentMissionRaidChanged;
};

} // namespace Quorvane::Core::Raids
