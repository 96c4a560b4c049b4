/*
 * Runs a repeating demand: pay the spend zone, move on to the next raid, show the new demand.
 * Initialize checks the references, finds the services and either starts the loop or waits for the
 * activator's event. After that the zone's payment events drive everything: each unit is counted,
 * saved and followed by a fresh choice of arrows, mission and raid window, and the last one
 * advances _nextRaidIndex. Raid and demand are both derived from that index, so only it and the
 * paid count need saving. The player trigger is asleep between a filled demand and the next one.
 */
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/FisherHouse/EndlessSpendZone.h"
#include "game/level/FisherHouse/EndlessZoneActivator.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Quorvane::Level::FisherHouse
{

namespace
{
constexpr const char* SELF = "EndlessRaidBringItemsFakeTarget";
// How long the arrows wait after the loop starts, so that the camera's flight to the zone is under way first.
constexpr float REDIRECT_ARROWS_DELAY = 0.5f;
} // namespace

void EndlessRaidBringItemsFakeTarget::Initialize()
{
    if (_initialized)
        return;
    // Set before the checks, so a configuration error is thrown by the first call only; a later
    // call returns at once and does not try again.
    _initialized = true;
    RequireFields();
    FindServices();
    EndlessZoneActivator& activator = *_zoneActivator;
    activator.Initialize();
    if (activator.EndlessZoneIsActive())
    {
        StartLoop();
        return;
    }
    // Subscribed before the object is switched off; the event leads to StartLoop, which switches
    // it on again.
    activator.ActivateEndlessZone.Subscribe(this, &EndlessRaidBringItemsFakeTarget::OnActivateEndlessZone);
    GetGameObject().SetActive(false);
}

void EndlessRaidBringItemsFakeTarget::RequireFields() const
{
    if (!_zoneActivator)
        Helpers::ThrowMisconfigured(*this, SELF, "has no _zoneActivator");
    if (!_spendZone)
        Helpers::ThrowMisconfigured(*this, SELF, "has no _spendZone");
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, SELF, "has no _playerTrigger");
    if (!_raidStartPoint)
        Helpers::ThrowMisconfigured(*this, SELF, "has no _raidStartPoint");
    if (!_boatPoint)
        Helpers::ThrowMisconfigured(*this, SELF, "has no _boatPoint");
    if (_raidsToComplete.empty())
        Helpers::ThrowMisconfigured(*this, SELF, "has an empty _raidsToComplete");
    for (std::size_t i = 0; i < _raidsToComplete.size(); ++i)
    {
        const Core::Raids::StaticRaidData* raid = _raidsToComplete[i].Get();
        if (!raid)
            Helpers::ThrowMisconfigured(*this, SELF, "has no raid at _raidsToComplete " + std::to_string(i));
        // Only the first reward is checked because DemandOf reads no other. An amount below 1 is
        // refused since it is multiplied by the pass number, and 0 would stay 0 on every pass.
        const auto& rewards = raid->ResultResources();
        if (rewards.empty() || !rewards.front().ResourceType || rewards.front().Amount < 1)
            Helpers::ThrowMisconfigured(*this, SELF,
                                        "has raid '" + raid->UniqueRaidKey() + "' at _raidsToComplete " +
                                            std::to_string(i) + " without a reward");
    }
}

void EndlessRaidBringItemsFakeTarget::FindServices()
{
    using Core::LevelServices;
    using Core::ProjectServices;
    _saveLoadSystem.Reset(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _globalRaidsPlayer.Reset(ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    _gameAnalytics.Reset(ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAnalytics>());
    _globalMap.Reset(ProjectServices::GetService<Map::IGlobalMap>());
    _arrowPathVisualization.Reset(LevelServices::GetService<Environment::PointingArrows::ArrowPathVisualization>());
    _arrowsToLevelProgression.Reset(LevelServices::GetService<Environment::PointingArrows::ArrowsToLevelProgression>());
    _cameraTargetHighlighter.Reset(LevelServices::GetService<CameraStuff::ICameraTargetHighlighter>());
    _mainMetaStorage.Reset(LevelServices::GetService<MetaStorages::IMainMetaStorage>());
    _resourceCreator.Reset(LevelServices::GetService<WorldResources::IWorldResourceCreator>());
    UI::MainCanvas* mainCanvas = LevelServices::GetService<UI::MainCanvas>();
    // The analytics and the global map are left out of this check on purpose of their use: both
    // are tested for null where they are needed, and the loop runs without them.
    if (!_saveLoadSystem || !_globalRaidsPlayer || !_arrowPathVisualization || !_arrowsToLevelProgression ||
        !_cameraTargetHighlighter || !_mainMetaStorage || !_resourceCreator || !mainCanvas)
        Helpers::ThrowMisconfigured(*this, SELF, "misses a service of the scene or of the project");
    _floatingWindows.Reset(mainCanvas->FloatingWindows());
    _missionsCanvas.Reset(mainCanvas->MissionsDisplay());
    _openMapButton.Reset(mainCanvas->OpenGlobalMapButton());
    // A bare canvas (the boot tests') goes without the raid window, the missions or the button's pulse.
    if (!_floatingWindows || !_missionsCanvas || !_openMapButton)
        engine::Log::WarningF("{} '{}' finds a MainCanvas without{}{}{}: the loop goes without them", SELF,
                              GetGameObject().Name(), _floatingWindows ? "" : " floating windows",
                              _missionsCanvas ? "" : " mission panel", _openMapButton ? "" : " world-map button");
}

Core::Raids::StaticRaidData* EndlessRaidBringItemsFakeTarget::NextRaid() const
{
    if (_raidsToComplete.empty())
        return nullptr;
    // The index grows without end while the list repeats: with 3 raids, index 4 gives 4 % 3 = 1,
    // the second raid.
    const auto count = static_cast<int>(_raidsToComplete.size());
    return _raidsToComplete[static_cast<std::size_t>(std::max(0, _nextRaidIndex) % count)].Get();
}

WorldResources::ResourcesAmountData EndlessRaidBringItemsFakeTarget::DemandOf(int raidIndex) const
{
    if (_raidsToComplete.empty())
        return {};
    // With 3 raids, index 7 picks raid 7 % 3 = 1 on pass 7 / 3 + 1 = 3, so a first reward of 5
    // becomes a demand of 15. A negative index is read as 0, which keeps the remainder inside the
    // list.
    const int index = std::max(0, raidIndex);
    const auto count = static_cast<int>(_raidsToComplete.size());
    const Core::Raids::StaticRaidData* raid = _raidsToComplete[static_cast<std::size_t>(index % count)].Get();
    if (!raid || raid->ResultResources().empty())
        return {};
    const WorldResources::ResourcesAmountData& reward = raid->ResultResources().front();
    // Each pass through the list asks once more the listed amount; far passes stay at the int's top.
    const std::int64_t pass = static_cast<std::int64_t>(index / count) + 1;
    // Multiplied in 64 bits and cut down afterwards: 2,000,000,000 on pass 2 is 4,000,000,000,
    // beyond an int, and becomes 2,147,483,647.
    const std::int64_t amount =
        std::min<std::int64_t>(static_cast<std::int64_t>(reward.Amount) * pass, std::numeric_limits<int>::max());
    return WorldResources::ResourcesAmountData(static_cast<int>(amount), reward.ResourceType.Get());
}

void EndlessRaidBringItemsFakeTarget::StartLoop()
{
    // Both Initialize and the activator's event lead here; a second run would subscribe again and
    // reload the counters in the middle of a loop.
    if (_loopRunning)
        return;
    _loopRunning = true;
    GetGameObject().SetActive(true);
    EndlessSpendZone& zone = *_spendZone;
    _cameraTargetHighlighter->ShowTarget(zone.GetTransform().Position(), 0.0f, 1.0f, {});
    // Has to come before the next lines, since NextRaid and CurrentDemand are worked out from the
    // loaded index and the zone is built with the loaded count.
    LoadSavedData();
    _globalRaidsPlayer->SetCurrentMissionRaid(NextRaid());
    zone.Construct(*_saveLoadSystem, *_resourceCreator, _storedResourcesAmount, CurrentDemand());
    zone.Initialize();
    // A saved count at or above the demand is one short of it now (in memory; the next payment saves it).
    _storedResourcesAmount = zone.StoredAmount();
    // Subscribed after the zone's set-up, so nothing it raises while being built is counted as a
    // payment.
    zone.ResourceSpent.Subscribe(this, &EndlessRaidBringItemsFakeTarget::OnResourceSpent);
    zone.OnAllResourceSpent.Subscribe(this, &EndlessRaidBringItemsFakeTarget::OnAllResourceSpent);
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    trigger.FirstItemEntered().Subscribe(this, &EndlessRaidBringItemsFakeTarget::OnPlayerEntered);
    trigger.LastItemExited().Subscribe(this, &EndlessRaidBringItemsFakeTarget::OnPlayerExited);
    // Comes after the two subscriptions, so an entry reported during the trigger's own set-up is
    // heard.
    trigger.Initialize();
    // From here on RedirectArrows chooses the path, so the updates that follow the level's
    // progression are turned off to keep them from replacing it.
    _arrowsToLevelProgression->SetAutoUpdateArrowsWithLevelProgression(false);
    StartRoutine(RedirectArrowsAfterDelay());
}

void EndlessRaidBringItemsFakeTarget::LoadSavedData()
{
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->SceneScope();
    const int savedIndex = scope.GetInt(NEXT_RAID_INDEX_KEY, 0);
    _nextRaidIndex = savedIndex;
    if (savedIndex < 0)
    {
        engine::Log::WarningF("{} '{}' read {} under '{}'; it goes on from 0", SELF, GetGameObject().Name(), savedIndex,
                              NEXT_RAID_INDEX_KEY);
        // Corrected in memory only; the saved index is written again when a demand is filled.
        _nextRaidIndex = 0;
    }
    // Taken as it is: StartLoop passes it to the zone and then replaces it with the zone's own
    // StoredAmount.
    _storedResourcesAmount = scope.GetInt(STORED_AMOUNT_KEY, 0);
}

engine::Routine EndlessRaidBringItemsFakeTarget::RedirectArrowsAfterDelay()
{
    co_await engine::WaitForSeconds{REDIRECT_ARROWS_DELAY};
    RedirectArrows();
}

bool EndlessRaidBringItemsFakeTarget::HoldsDemandedResource() const
{
    const WorldResources::ResourcesAmountData demand = CurrentDemand();
    const MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    // One unit is enough, as the zone can be paid in parts: with a demand of 15 and 1 in the
    // storage this is true. An empty demand has no resource type and gives false.
    return storage && demand.ResourceType && storage->StoredResourcesCountOfType(*demand.ResourceType) > 0;
}

void EndlessRaidBringItemsFakeTarget::RedirectArrows()
{
    Environment::PointingArrows::ArrowPathVisualization* arrows = _arrowPathVisualization.Get();
    Environment::PointingArrows::ArrowsToLevelProgression* follower = _arrowsToLevelProgression.Get();
    Characters::Player* hero = follower ? follower->Player() : nullptr;
    // The hero is reached through the arrows' follower; without him or the arrows, the mission
    // panel is left unchanged as well.
    if (!arrows || !hero)
        return;
    if (HoldsDemandedResource())
    {
        arrows->ShowPath(hero->GetTransform(), _spendZone->GetTransform(), false);
        ShowMission(_bringItemsMission.Get());
        return;
    }
    arrows->ShowPath(hero->GetTransform(), *_raidStartPoint, false);
    ShowMission(_goToRaidMission.Get());
    const Map::IGlobalMap* map = _globalMap.Get();
    // The pulse invites the player to open the map, so it is skipped while the map is open.
    // Without a map service the map counts as closed.
    if (UI::CharacterUI::OpenGlobalMapButton* button = _openMapButton.Get(); button && !(map && map->IsOpened()))
        button->StartAnimation();
}

void EndlessRaidBringItemsFakeTarget::ShowMission(Quorvane::Progression::MissionData* mission)
{
    UI::Missions::MissionDisplayUI* panel = _missionsCanvas.Get();
    // RedirectArrows runs after every paid unit, so without this comparison the same mission would
    // be shown anew each time.
    if (panel && panel->CurrentMissionData() != mission)
        panel->ShowMission(mission, false);
}

void EndlessRaidBringItemsFakeTarget::UpdateRaidWindow()
{
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    if (!windows)
        return;
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    Core::Raids::StaticRaidData* raid = NextRaid();
    // The entered check also guards FirstEnteredItem, which is asked for only when somebody is
    // inside. If any condition fails the window is hidden, so a call after a change in the storage
    // or the raid corrects it either way.
    if (raid && trigger.HasEnteredItemsInside() && !HoldsDemandedResource())
        windows->ShowOpenRaidWindow(trigger.FirstEnteredItem().GetTransform(), *raid);
    else
        windows->HideOpenRaidWindow();
}

void EndlessRaidBringItemsFakeTarget::SaveStoredAmount()
{
    _saveLoadSystem->SceneScope().SaveInt(STORED_AMOUNT_KEY, _storedResourcesAmount);
}

void EndlessRaidBringItemsFakeTarget::OnActivateEndlessZone()
{
    StartLoop();
}

void EndlessRaidBringItemsFakeTarget::OnResourceSpent()
{
    // Mirrors the zone's own count, one unit per event, and saves at once so that a stopped game
    // resumes with the units already paid.
    ++_storedResourcesAmount;
    SaveStoredAmount();
    RedirectArrows();
    UpdateRaidWindow();
}

void EndlessRaidBringItemsFakeTarget::OnAllResourceSpent()
{
    // Kept from before the increment: filling loop 4 sends a key ending in 4, while LoopCompleted
    // carries 5.
    const int completedIndex = _nextRaidIndex;
    _cameraTargetHighlighter->ShowTarget(_boatPoint->Position(), _additionalShowTime, 1.0f, {});
    if (Core::AnalyticsAndAdvertisement::IGameAnalytics* analytics = _gameAnalytics.Get())
        analytics->InvokeStartedAndCompletedLevel(std::string(ANALYITC_KEY) + std::to_string(completedIndex));
    // Stays off until ShowNextRaidItemAfterDelay has given the zone its new demand.
    _playerTrigger->DisableLogic();
    // The last loop the int can count stays the last one.
    if (_nextRaidIndex < std::numeric_limits<int>::max())
        ++_nextRaidIndex;
    // The zero is saved before the new index, so the save is never given the new index beside the
    // old loop's paid count.
    _storedResourcesAmount = 0;
    SaveStoredAmount();
    _saveLoadSystem->SceneScope().SaveInt(NEXT_RAID_INDEX_KEY, _nextRaidIndex);
    // The mission raid changes at once, whereas the zone keeps the old demand until the delay has
    // passed.
    _globalRaidsPlayer->SetCurrentMissionRaid(NextRaid());
    StartRoutine(ShowNextRaidItemAfterDelay());
    LoopCompleted.Raise(_nextRaidIndex);
}

engine::Routine EndlessRaidBringItemsFakeTarget::ShowNextRaidItemAfterDelay()
{
    co_await engine::WaitForSeconds{_delayBeforeShowNextRaidItem};
    // Zeroed a second time because OnResourceSpent still counts and saves during the wait; a unit
    // reported then must not go towards the new demand.
    _storedResourcesAmount = 0;
    SaveStoredAmount();
    // The demand is replaced before the trigger wakes, so a player it finds there meets the new
    // resource and not the old one. The arrows come last, chosen for the demand now on show.
    _spendZone->ChangeResourceToSpend(0, CurrentDemand());
    _playerTrigger->EnableLogic();
    RedirectArrows();
}

void EndlessRaidBringItemsFakeTarget::OnPlayerEntered(Characters::Player&)
{
    UpdateRaidWindow();
}

void EndlessRaidBringItemsFakeTarget::OnPlayerExited(Characters::Player&)
{
    // Leaving hides the window whatever the storage holds, so UpdateRaidWindow's conditions are
    // not asked.
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideOpenRaidWindow();
}

void EndlessRaidBringItemsFakeTarget::OnDestroy()
{
    // Each reference is tested because the other objects may be destroyed first. This also runs
    // for a loop that never started, when only the activator was subscribed to.
    if (EndlessZoneActivator* activator = _zoneActivator.Get())
        activator->ActivateEndlessZone.UnsubscribeAll(this);
    if (EndlessSpendZone* zone = _spendZone.Get())
    {
        zone->ResourceSpent.UnsubscribeAll(this);
        zone->OnAllResourceSpent.UnsubscribeAll(this);
    }
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void EndlessRaidBringItemsFakeTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_zoneActivator", _zoneActivator);
    visitor("_spendZone", _spendZone);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_delayBeforeShowNextRaidItem", _delayBeforeShowNextRaidItem);
    visitor("_raidsToComplete", _raidsToComplete);
    visitor("_goToRaidMission", _goToRaidMission);
    visitor("_bringItemsMission", _bringItemsMission);
    visitor("_raidStartPoint", _raidStartPoint);
    visitor("_additionalShowTime", _additionalShowTime);
    visitor("_boatPoint", _boatPoint);
}

} // namespace Quorvane::Level::FisherHouse
