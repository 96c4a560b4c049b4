/*
 * Routes the global map's requests to three windows: raid selection, raid setup and raid progress.
 * Construct hands each window its services, and Initialize hides them all and subscribes to the
 * map and the raids player. A raid group opens the selection, whose choice comes back through a
 * callback to ShowRaidSetupOrProgress; the map's progress request ends in the same method. Closing
 * the map hides whatever is open, and a raid's return to the city closes and clears its progress
 * window.
 */
#include "game/ui/Map/Contracts/GlobalMapUI.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

namespace Quorvane::UI::Map
{

// All three windows are checked before anything is stored or passed on. The message names the
// first one missing, so with both setup and progress absent it reports only setup.
void GlobalMapUI::Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                            Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                            Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                            Quorvane::Map::IGlobalMap& globalMap, Audio::IGlobalAudioPlayer* audioPlayer,
                            Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                            MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    if (!_raidSetupDisplay || !_raidProgressDisplay || !_raidSelectionDisplay)
        Helpers::ThrowMisconfigured(*this, "GlobalMapUI",
                                    !_raidSetupDisplay      ? "has no _raidSetupDisplay"
                                    : !_raidProgressDisplay ? "has no _raidProgressDisplay"
                                                            : "has no _raidSelectionDisplay");
    _globalMap = engine::Ref<Quorvane::Map::IGlobalMap>(globalMap);
    _globalGameRaidsPlayer = engine::Ref<Core::Raids::GlobalGameRaidsPlayer>(globalGameRaidsPlayer);
    _raidSetupDisplay->Construct(globalPlayerProgression, globalPlayerSquadData, globalGameRaidsPlayer, audioPlayer,
                                 mainMetaStorage);
    _raidProgressDisplay->Construct(globalPlayerProgression, audioPlayer, gameAds);
    // The callback captures this object, so the selection window must not call it after this
    // component is gone.
    _raidSelectionDisplay->Construct(
        globalGameRaidsPlayer, [this](Core::Raids::StaticRaidData& raid) { ShowRaidSetupOrProgress(raid); },
        audioPlayer, mainMetaStorage);
}

// Later calls return at once, which keeps each map request from being handled twice. The flag is
// set only after the Construct check has passed.
void GlobalMapUI::Initialize()
{
    if (_initialized)
        return;
    if (!_globalMap || !_globalGameRaidsPlayer)
        Helpers::ThrowMisconfigured(*this, "GlobalMapUI", "was initialised before Construct");
    _initialized = true;

    // Each window is initialised before it is hidden. HideImmediate raises Closed even on a window
    // that was never open, so listeners attached earlier hear one Closed from each.
    _raidSetupDisplay->Initialize();
    _raidSetupDisplay->HideImmediate();
    _raidProgressDisplay->Initialize();
    _raidProgressDisplay->HideImmediate();
    _raidSelectionDisplay->Initialize();
    _raidSelectionDisplay->HideImmediate();

    // Subscribed last, so no request can reach a window that is not initialised yet.
    Quorvane::Map::IGlobalMap& map = *_globalMap;
    _loadMapToken = map.RequestedToLoadMap().Subscribe([this](Quorvane::Map::MapLoadScenePoint& point)
                                                       { OnRequestedToLoadMap(point); });
    _startRaidToken = map.RequestedToStartRaid().Subscribe([this](Core::Raids::StaticRaidGroupData& group)
                                                           { ShowSelectRaid(group); });
    _showProgressToken = map.RequestedToShowRaidProgress().Subscribe([this](Core::Raids::StaticRaidData& raid)
                                                                     { ShowRaidSetupOrProgress(raid); });
    _mapClosedToken = map.Closed().Subscribe([this](Quorvane::Map::IGlobalMap&) { OnMapClosed(); });
    _returnedToken = _globalGameRaidsPlayer->ActiveRaidReturnedToCity().Subscribe(
        [this](Combat::Raid::ActiveRaidData& raid) { OnActiveRaidReturnedToCity(raid); });
}

// The point loads its own scene; this class only passes the request on.
void GlobalMapUI::OnRequestedToLoadMap(Quorvane::Map::MapLoadScenePoint& point)
{
    point.LoadScene();
}

void GlobalMapUI::ShowSelectRaid(Core::Raids::StaticRaidGroupData& groupData)
{
    if (Map::RaidSelection::RaidSelectionDisplay* selection = _raidSelectionDisplay.Get())
        selection->Show(groupData);
}

// Decides by whether the raid is already running: an active one opens its progress, any other
// opens the setup. Both the returned flag and the pointer are checked, because the progress window
// needs a real raid to show.
void GlobalMapUI::ShowRaidSetupOrProgress(Core::Raids::StaticRaidData& raidData)
{
    Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get();
    Combat::Raid::ActiveRaidData* activeRaid = nullptr;
    if (raids && raids->HasActiveRaid(raidData, activeRaid) && activeRaid)
    {
        if (Map::RaidProgressDisplay* progress = _raidProgressDisplay.Get())
            progress->Show(*activeRaid);
        return;
    }
    if (Map::RaidSetupDisplay* setup = _raidSetupDisplay.Get())
        setup->Show(raidData);
}

void GlobalMapUI::OnActiveRaidReturnedToCity(Combat::Raid::ActiveRaidData& raid)
{
    Map::RaidProgressDisplay* progress = _raidProgressDisplay.Get();
    // Compares by address, so the return of one raid leaves the window alone while it holds
    // another.
    if (!progress || progress->CurrentRaid() != &raid)
        return;
    // Hidden before the raid is forgotten, so Closed is raised before the window is told to drop
    // it. A window that is already closed is not hidden again, which would raise a second Closed.
    if (progress->IsOpened())
        progress->Hide();
    // The raids service frees the returned raid at the end of the frame; even a closed window must not keep it.
    progress->ForgetRaid(raid);
}

// Hide clears the window's open flag before raising Closed, so each lookup moves on to the next
// one. With setup and selection open, setup is hidden first, then selection, and the third lookup
// returns null. A window that a Closed listener opens in between is found and hidden as well.
void GlobalMapUI::OnMapClosed()
{
    // Hide raises each window's Closed, which the raid tutorials follow, so only the open ones are hidden.
    for (BaseDisplayWindow* window = CurrentOpenedWindow(); window; window = CurrentOpenedWindow())
        window->Hide();
}

// When several windows are open, the order of the checks decides: setup, then selection, then
// progress. Null means none is open.
BaseDisplayWindow* GlobalMapUI::CurrentOpenedWindow() const
{
    if (Map::RaidSetupDisplay* setup = _raidSetupDisplay.Get(); setup && setup->IsOpened())
        return setup;
    if (Map::RaidSelection::RaidSelectionDisplay* selection = _raidSelectionDisplay.Get();
        selection && selection->IsOpened())
        return selection;
    if (Map::RaidProgressDisplay* progress = _raidProgressDisplay.Get(); progress && progress->IsOpened())
        return progress;
    return nullptr;
}

void GlobalMapUI::Unsubscribe()
{
    // The map clears its events at every scene unload; the tokens are then simply unknown to it.
    if (Quorvane::Map::IGlobalMap* map = _globalMap.Get())
    {
        map->RequestedToLoadMap().Unsubscribe(_loadMapToken);
        map->RequestedToStartRaid().Unsubscribe(_startRaidToken);
        map->RequestedToShowRaidProgress().Unsubscribe(_showProgressToken);
        map->Closed().Unsubscribe(_mapClosedToken);
    }
    // Handled apart from the map, so this handler is dropped even when the map is already gone.
    if (Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get())
        raids->ActiveRaidReturnedToCity().Unsubscribe(_returnedToken);
    _loadMapToken = {};
    _startRaidToken = {};
    _showProgressToken = {};
    _returnedToken = {};
    _mapClosedToken = {};
}

// The handlers capture this object, so they are removed before anything else. The setup window may
// already be gone by now, hence the check before it is told to clear itself.
void GlobalMapUI::OnDestroy()
{
    Unsubscribe();
    if (Map::RaidSetupDisplay* setup = _raidSetupDisplay.Get())
        setup->ClearOnDestroy();
}

// Exposes only the three windows; the services and event tokens are set at run time by Construct
// and Initialize.
void GlobalMapUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_raidSetupDisplay", _raidSetupDisplay);
    visitor("_raidProgressDisplay", _raidProgressDisplay);
    visitor("_raidSelectionDisplay", _raidSelectionDisplay);
}

} // namespace Quorvane::UI::Map
