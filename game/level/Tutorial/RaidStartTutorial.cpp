/*
 * Guides the player to start the current mission's raid, from the map point through the selection
 * window to the setup window. Opening or closing a window leads to FindAndPlace, which picks the
 * place for the hand from what is open, while the map's opening goes straight to PointOnMap.
 * Within the setup window each change of a soldier button places the hand again. The guidance
 * applies only while the mission raid is neither running nor completed before. Starting that raid
 * saves the flag and switches the object off, and the subscriptions stay until OnDestroy.
 */
#include "game/level/Tutorial/RaidStartTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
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
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

namespace Quorvane::Tutorial
{

using UI::Map::RaidSoldierPreviewButton;

void RaidStartTutorial::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_handScale", _handScale);
    visitor("_mapFingerOffet", _mapFingerOffet);
}

// A completed tutorial returns before the map and windows are looked up, so their references stay
// null and the cleanup has to allow for that.
void RaidStartTutorial::Start()
{
    SetEnabled(false);
    _saveLoadSystem.Reset(&RaidTutorialServices::FindSaveLoadSystem(*this, "RaidStartTutorial"));
    if (_saveLoadSystem->GlobalScope().GetBool(RAID_TUTORIAL_COMPLETED_KEY, false))
    {
        _isCompleted = true;
        GetGameObject().SetActive(false);
        return;
    }
    RaidTutorialServices::FindMapServices(*this, "RaidStartTutorial", _globalMap, _globalRaidsPlayer, _mainCanvas,
                                          _tutorialCanvas);
    UI::Map::GlobalMapUI* mapUi = _mainCanvas->GlobalMapUI();
    // Both windows are required here because FindAndPlace later dereferences them without a check.
    if (!mapUi || !mapUi->RaidSetupDisplay() || !mapUi->RaidSelectionDisplay())
        Helpers::ThrowMisconfigured(
            *this, "RaidStartTutorial",
            "finds no _globalMapUI with its raid selection and setup windows on the MainCanvas");
    _setupWindow.Reset(mapUi->RaidSetupDisplay());
    _selectionWindow.Reset(mapUi->RaidSelectionDisplay());
    Subscribe();
}

void RaidStartTutorial::Subscribe()
{
    _onGlobalMapOpened = _globalMap->Opened().Subscribe([this](Quorvane::Map::IGlobalMap&) { PointOnMap(); });
    _onGlobalMapClsesd = _globalMap->Closed().Subscribe([this](Quorvane::Map::IGlobalMap&) { HideHand(); });
    // The casts give both list entries one type, which a braced list in a range-based for needs in
    // order to be deduced.
    for (UI::BaseDisplayWindow* window : {static_cast<UI::BaseDisplayWindow*>(_setupWindow.Get()),
                                          static_cast<UI::BaseDisplayWindow*>(_selectionWindow.Get())})
    {
        window->Opened.Subscribe(this, &RaidStartTutorial::OnWindowOpenedOrClosed);
        window->Closed.Subscribe(this, &RaidStartTutorial::OnWindowOpenedOrClosed);
    }
    _soldierButtonsToken = _setupWindow->SoldierButtonStateChanged.Subscribe([this] { OnSoldierButtonStateChanged(); });
    _raidStartedToken =
        _setupWindow->RaidStarted.Subscribe([this](Core::Raids::StaticRaidData& raid) { OnRaidStarted(raid); });
}

void RaidStartTutorial::UnsubscribeWindows()
{
    for (UI::BaseDisplayWindow* window : {static_cast<UI::BaseDisplayWindow*>(_setupWindow.Get()),
                                          static_cast<UI::BaseDisplayWindow*>(_selectionWindow.Get())})
    {
        // Null when Start returned early or the window is already gone; the cast keeps a null
        // pointer null.
        if (!window)
            continue;
        window->Opened.Unsubscribe(this, &RaidStartTutorial::OnWindowOpenedOrClosed);
        window->Closed.Unsubscribe(this, &RaidStartTutorial::OnWindowOpenedOrClosed);
    }
    if (UI::Map::RaidSetupDisplay* setup = _setupWindow.Get())
    {
        setup->SoldierButtonStateChanged.Unsubscribe(_soldierButtonsToken);
        setup->RaidStarted.Unsubscribe(_raidStartedToken);
    }
}

void RaidStartTutorial::OnDestroy()
{
    // The map outlives the scene; the windows go with it, but may raise while the scene is torn down.
    if (Quorvane::Map::IGlobalMap* map = _globalMap.Get())
    {
        map->Opened().Unsubscribe(_onGlobalMapOpened);
        map->Closed().Unsubscribe(_onGlobalMapClsesd);
    }
    UnsubscribeWindows();
}

UI::Map::RaidSetupDisplay* RaidStartTutorial::SetupWindow() const
{
    return _setupWindow.Get();
}

UI::Map::RaidSelection::RaidSelectionDisplay* RaidStartTutorial::SelectionWindow() const
{
    return _selectionWindow.Get();
}

// True for a mission raid that exists, has not been completed by the player and is not running
// now. The callers rely on it before they dereference CurrentMissionRaid.
bool RaidStartTutorial::MissionRaidCanBeHighlighted() const
{
    Core::Raids::GlobalGameRaidsPlayer* raids = _globalRaidsPlayer.Get();
    Core::Raids::StaticRaidData* mission = raids ? raids->CurrentMissionRaid() : nullptr;
    if (!mission || raids->RaidCompletedByPlayerAtLeastOnce(mission))
        return false;
    // Only the yes or no answer is used; the variable is there because the call takes an output
    // argument.
    Combat::Raid::ActiveRaidData* running = nullptr;
    return !raids->HasActiveRaid(*mission, running);
}

void RaidStartTutorial::OnWindowOpenedOrClosed(UI::BaseDisplayWindow&)
{
    FindAndPlace();
}

void RaidStartTutorial::OnSoldierButtonStateChanged()
{
    // Changes raised while the window is closed are ignored, or the hand would be placed on a
    // button that is not on show.
    if (UI::Map::RaidSetupDisplay* setup = SetupWindow(); setup && setup->IsOpened())
        PointAtSoldiers();
}

// The order of the checks is the priority when several places are open at once: selection, then
// setup, then the map. With the map open beneath the selection window, the hand goes to the raid's
// entry and not to the map point.
void RaidStartTutorial::FindAndPlace()
{
    if (!MissionRaidCanBeHighlighted() || _isCompleted)
    {
        HideHand();
        return;
    }
    if (SelectionWindow()->IsOpened())
        PointInSelection();
    else if (SetupWindow()->IsOpened())
        PointAtSoldiers();
    else if (_globalMap->IsOpened())
        PointOnMap();
    else
        HideHand();
}

// Repeats the checks of FindAndPlace because the map's Opened event calls it directly.
void RaidStartTutorial::PointOnMap()
{
    if (!MissionRaidCanBeHighlighted() || _isCompleted)
        return;
    Quorvane::Map::GlobalMapVisual* visual = _globalMap->Visual();
    Quorvane::Map::MapStartRaidPoint* point =
        visual ? visual->TryFindMapPointWithRaidData(*_globalRaidsPlayer->CurrentMissionRaid()) : nullptr;
    if (!point)
        return;
    _tutorialHand.Follow(*_tutorialCanvas, point->GetTransform(), false, _mapFingerOffet, _handScale);
    SetEnabled(true);
}

// Has no mission check of its own: FindAndPlace, its only caller, has made sure that the mission
// raid exists. An entry not in the list, or one without a button, hides the hand.
void RaidStartTutorial::PointInSelection()
{
    UI::Map::RaidSelection::RaidInfoDisplay* entry =
        SelectionWindow()->TryGetRaidDisplay(*_globalRaidsPlayer->CurrentMissionRaid());
    engine::Button* enter = entry ? entry->EnterRaidButton() : nullptr;
    if (!enter)
    {
        HideHand();
        return;
    }
    _tutorialHand.Follow(*_tutorialCanvas, enter->GetTransform(), true, engine::Vector3{0.0f}, _handScale);
    SetEnabled(true);
}

// Sends the hand to the first free soldier until the group is full, then to the start button. With
// 2 of 3 chosen and a soldier free, the hand goes to that soldier and start stays locked; with 3
// of 3, start is unlocked. With 2 of 3 and nobody free, the loop finds nothing and start is
// unlocked as well.
void RaidStartTutorial::PointAtSoldiers()
{
    UI::Map::RaidSetupDisplay* setup = SetupWindow();
    // When the window shows another raid this returns before the start button is touched, so its
    // state is left alone.
    if (!MissionRaidCanBeHighlighted() || setup->RaidData() != _globalRaidsPlayer->CurrentMissionRaid() || _isCompleted)
    {
        HideHand();
        return;
    }
    engine::Button* start = setup->StartRaidButton();
    // Locked on each pass and unlocked below only when the hand moves to it, so the player cannot
    // leave with a smaller group while soldiers are free.
    if (start)
        start->SetInteractable(false);
    const Quorvane::RaidSetupSelectedGroup& group = setup->SelectedGroup();
    if (group.SelectedSoldiersCount() != group.MaxSoldiersToSelect())
    {
        for (const engine::Ref<RaidSoldierPreviewButton>& button : setup->AllSoldiersWithPlayer())
        {
            RaidSoldierPreviewButton* free = button.Get();
            if (!free || free->CurrentState() != RaidSoldierPreviewButton::WarriorButtonState::None)
                continue;
            _tutorialHand.Follow(*_tutorialCanvas, free->GetTransform(), true, _mapFingerOffet, _handScale);
            SetEnabled(true);
            return;
        }
    }
    // With nobody chosen and nobody free this fails too: the hand is hidden and start stays
    // locked.
    if (group.SelectedSoldiersCount() > 0 && start)
    {
        start->SetInteractable(true);
        _tutorialHand.Follow(*_tutorialCanvas, start->GetTransform(), true, engine::Vector3{0.0f}, _handScale);
        SetEnabled(true);
        return;
    }
    HideHand();
}

void RaidStartTutorial::OnRaidStarted(Core::Raids::StaticRaidData& raid)
{
    // Compared by address, so starting a raid other than the current mission's does not complete
    // the tutorial.
    if (&raid != _globalRaidsPlayer->CurrentMissionRaid())
        return;
    // Set first, since the subscriptions stay in place and later window or map events must find
    // the tutorial completed.
    _isCompleted = true;
    _saveLoadSystem->GlobalScope().SaveBool(RAID_TUTORIAL_COMPLETED_KEY, true);
    HideHand();
    GetGameObject().SetActive(false);
}

// Gives up the hand and stops Update together, so that no frame is spent following nothing.
void RaidStartTutorial::HideHand()
{
    _tutorialHand.Release();
    SetEnabled(false);
}

// Keeps the hand on its target each frame and switches itself off once the hand reports false; the
// next placement enables it again.
void RaidStartTutorial::Update()
{
    if (!_tutorialHand.Update(*_tutorialCanvas, _handScale))
        SetEnabled(false);
}

} // namespace Quorvane::Tutorial
