/*
 * Points the hand at a running raid and then at its skip button until a raid is skipped. Map and
 * window events lead to Highlight, which works out the target afresh from what is open now, so the
 * order in which events arrive needs no bookkeeping. The component is enabled only while there is
 * a hand to move. A skip saves the completed flag and drops the map subscriptions; the window
 * subscriptions last until OnDestroy.
 */
#include "game/level/Tutorial/RaidSkipTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Tutorial/RaidTutorialServices.h"
#include "game/level/Tutorial/TutorialHandFollowing.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

#include <array>

namespace Quorvane::Tutorial
{

namespace
{
// Gives the three windows in one list, so that subscribing and unsubscribing cover the same set.
// Without a map UI the list holds three nulls, which Start reports as a misconfiguration and
// UnsubscribeWindows skips.
std::array<UI::BaseDisplayWindow*, 3> Windows(UI::Map::GlobalMapUI* mapUi)
{
    if (!mapUi)
        return {};
    return {mapUi->RaidSelectionDisplay(), mapUi->RaidSetupDisplay(), mapUi->RaidProgressDisplay()};
}
} // namespace

void RaidSkipTutorial::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_handScale", _handScale);
    visitor("_mapFingerOffet", _mapFingerOffet);
}

void RaidSkipTutorial::Start()
{
    SetEnabled(false);
    _saveLoadSystem.Reset(&RaidTutorialServices::FindSaveLoadSystem(*this, "RaidSkipTutorial"));
    if (_saveLoadSystem->GlobalScope().GetBool(SKIP_RAID_TUTORIAL_COMPLETED_KEY, false))
    {
        _completed = true;
        GetGameObject().SetActive(false);
        return;
    }
    // Fills the four references passed in; the code below dereferences them without checks of its
    // own.
    RaidTutorialServices::FindMapServices(*this, "RaidSkipTutorial", _globalMap, _globalRaidsPlayer, _mainCanvas,
                                          _tutorialCanvas);
    _globalMapUi.Reset(_mainCanvas->GlobalMapUI());
    for (UI::BaseDisplayWindow* window : Windows(_globalMapUi.Get()))
        if (!window)
            Helpers::ThrowMisconfigured(*this, "RaidSkipTutorial",
                                        "finds no _globalMapUI with its three raid windows on the MainCanvas");
    _raidProgressDisplay.Reset(_globalMapUi->RaidProgressDisplay());

    // Lambdas cannot be named again for unsubscribing, so the map's tokens are kept; the window
    // handlers are found again by object and method.
    _onGlobalMapOpened = _globalMap->Opened().Subscribe([this](Quorvane::Map::IGlobalMap&) { Highlight(); });
    _onGlobalMapClosed = _globalMap->Closed().Subscribe([this](Quorvane::Map::IGlobalMap&) { HideHand(); });
    for (UI::BaseDisplayWindow* window : Windows(_globalMapUi.Get()))
    {
        window->Opened.Subscribe(this, &RaidSkipTutorial::OnWindowOpenedOrClosed);
        window->Closed.Subscribe(this, &RaidSkipTutorial::OnWindowOpenedOrClosed);
    }
    _raidProgressDisplay->Skipped.Subscribe(this, &RaidSkipTutorial::OnSkipped);
}

// Runs on completion and again in OnDestroy; clearing the tokens keeps the second run from using
// spent ones. The map is null if Start stopped early on a completed tutorial.
void RaidSkipTutorial::UnsubscribeMap()
{
    if (Quorvane::Map::IGlobalMap* map = _globalMap.Get())
    {
        map->Opened().Unsubscribe(_onGlobalMapOpened);
        map->Closed().Unsubscribe(_onGlobalMapClosed);
    }
    _onGlobalMapOpened = {};
    _onGlobalMapClosed = {};
}

void RaidSkipTutorial::UnsubscribeWindows()
{
    for (UI::BaseDisplayWindow* window : Windows(_globalMapUi.Get()))
    {
        if (!window)
            continue;
        window->Opened.Unsubscribe(this, &RaidSkipTutorial::OnWindowOpenedOrClosed);
        window->Closed.Unsubscribe(this, &RaidSkipTutorial::OnWindowOpenedOrClosed);
    }
    if (UI::Map::RaidProgressDisplay* progress = _raidProgressDisplay.Get())
        progress->Skipped.Unsubscribe(this, &RaidSkipTutorial::OnSkipped);
}

void RaidSkipTutorial::OnDestroy()
{
    UnsubscribeMap();
    // The windows go with the scene too; nothing of theirs may reach this component once it is gone.
    UnsubscribeWindows();
}

void RaidSkipTutorial::OnWindowOpenedOrClosed(UI::BaseDisplayWindow&)
{
    Highlight();
}

// Chooses by state: with the map closed or the tutorial completed there is no hand, with no window
// open it goes to the map, with the progress window open it goes to the skip button. Another
// window, such as raid setup, hides it. Closing the progress window over an open map thus brings
// the hand back to the squad icon.
void RaidSkipTutorial::Highlight()
{
    if (_completed || !_globalMap->IsOpened())
    {
        HideHand();
        return;
    }
    UI::BaseDisplayWindow* open = _globalMapUi->CurrentOpenedWindow();
    if (!open)
    {
        PointAtRunningRaid();
        return;
    }
    UI::Map::RaidProgressDisplay* progress = _raidProgressDisplay.Get();
    if (open == progress && progress->SkipButton())
    {
        // Set before the hand appears, so the button it points at can already be used without an
        // ad.
        progress->SetCanSkipWithoutAd(true);
        _tutorialHand.Follow(*_tutorialCanvas, progress->SkipButton()->GetTransform(), true, engine::Vector3{0.0f},
                             _handScale);
        SetEnabled(true);
        return;
    }
    HideHand();
}

// Takes the first raid in the list when several run. The empty test must come first, as front() on
// an empty container is undefined.
void RaidSkipTutorial::PointAtRunningRaid()
{
    const auto& running = _globalRaidsPlayer->ActiveRaids();
    Quorvane::Map::GlobalMapVisual* visual = _globalMap->Visual();
    Quorvane::Map::GlobalMapSquadIcon* icon =
        !running.empty() && visual ? visual->TryGetSquadIconWithRaid(*running.front()) : nullptr;
    if (!icon)
    {
        HideHand();
        return;
    }
    // Map targets pass false and the map offset, window buttons pass true and no offset.
    _tutorialHand.Follow(*_tutorialCanvas, icon->GetTransform(), false, _mapFingerOffet, _handScale);
    SetEnabled(true);
}

// The skipped raid is not looked at, so skipping whichever raid completes the tutorial.
void RaidSkipTutorial::OnSkipped(UI::Map::RaidProgressDisplay&)
{
    Complete();
}

// The flag is set in memory as well as saved, because Highlight reads the member to keep the hand
// away for the rest of this level.
void RaidSkipTutorial::Complete()
{
    _completed = true;
    _saveLoadSystem->GlobalScope().SaveBool(SKIP_RAID_TUTORIAL_COMPLETED_KEY, true);
    UnsubscribeMap();
}

void RaidSkipTutorial::HideHand()
{
    _tutorialHand.Release();
    SetEnabled(false);
}

// A false result means there is nothing left to follow; the next Follow enables the component
// again.
void RaidSkipTutorial::Update()
{
    if (!_tutorialHand.Update(*_tutorialCanvas, _handScale))
        SetEnabled(false);
}

} // namespace Quorvane::Tutorial
