/*
 * Wires the level's UI screens to the services they use and starts them in two passes. Construct
 * hands services to the screens that are set and keeps the level progression, ads and remote
 * references, which Initialize reads later, so Construct has to run first. Initialize starts the
 * screens, supplies the floating windows and the soldier upgrade screen with the level's
 * inventory, and collects the canvases that SetGamePlayCanvasesEnabled later switches as a group.
 * Screen references may be empty, and an empty one is passed over without stopping the rest.
 */
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/Screens/Contracts/ReviveUI.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"

namespace Quorvane::UI
{

// Only the screen references go to the visitor. The gathered canvases and the services are runtime
// state that Initialize and Construct fill, so they stay out.
void MainCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_floatingWindows", _floatingWindows);
    visitor("_offerClaimUI", _offerClaimUI);
    visitor("_reviveUI", _reviveUI);
    visitor("_spentResourcesCanvas", _spentResourcesCanvas);
    visitor("_jobSelectionUI", _jobSelectionUI);
    visitor("_raidFinalUI", _raidFinalUI);
    visitor("_soldierUpgradeUI", _soldierUpgradeUI);
    visitor("_globalMapUI", _globalMapUI);
    visitor("_openGlobalMapButton", _openGlobalMapButton);
    visitor("_missionsDisplay", _missionsDisplay);
    visitor("_craftBenchOrderUI", _craftBenchOrderUI);
    visitor("_tutorialCanvas", _tutorialCanvas);
    visitor("_cutsceneCanvasUI", _cutsceneCanvasUI);
}

// These two screens get both their Construct and their Initialize here, not in the canvas's own
// Construct, because they need an inventory that is looked up at this later point. Returning early
// leaves only them unstarted; Initialize carries on with the remaining screens.
void MainCanvas::InitializeSquadWindows()
{
    FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    SoldierUpgradeSelectionUI* upgradeScreen = _soldierUpgradeUI.Get();
    // With neither screen set nothing would use the inventory, so the lookup and its warning are
    // skipped.
    if (!windows && !upgradeScreen)
        return;
    // The windows pay from the level's inventory, which the level binder has bound by now.
    auto* inventory = Core::LevelServices::GetServiceOrDefault<MetaStorages::IMainMetaStorage>();
    if (!inventory)
    {
        engine::Log::Warning("MainCanvas '" + GetGameObject().Name() +
                                 "': the level has no main inventory; its hire, stats and upgrade windows stay off",
                             this);
        return;
    }
    auto* audio = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    if (windows)
    {
        // The craft order window is passed as a plain pointer that may be null, and it has not
        // been initialised yet: Initialize does that after this method returns.
        windows->Construct(*inventory, audio, _craftBenchOrderUI.Get());
        windows->Initialize();
    }
    // The ads and remote references are filled by Construct. Without them the upgrade screen stays
    // off, while the floating windows above, which need neither, have already started.
    if (upgradeScreen && _gameAds && _remote)
    {
        upgradeScreen->Construct(*_gameAds, audio, *_remote, *inventory);
        upgradeScreen->Initialize();
    }
}

void MainCanvas::GatherGameplayCanvases()
{
    // The order here becomes the switching order. The mission panel, the offer claim screen and
    // the cut-scene bars are not listed, so no canvas is gathered on their account.
    const engine::Component* screens[] = {_jobSelectionUI.Get(),   _openGlobalMapButton.Get(),  _floatingWindows.Get(),
                                          _soldierUpgradeUI.Get(), _spentResourcesCanvas.Get(), _globalMapUI.Get(),
                                          _raidFinalUI.Get(),      _craftBenchOrderUI.Get(),    _reviveUI.Get(),
                                          _tutorialCanvas.Get()};
    // Clearing first lets a repeated gathering replace the list instead of doubling it. If three
    // screens are set and two of their objects carry a canvas, the list ends with two entries.
    _gameplayCanvases.clear();
    for (const engine::Component* screen : screens)
        if (screen)
            if (engine::Canvas* canvas = screen->GetGameObject().GetComponent<engine::Canvas>())
                _gameplayCanvases.emplace_back(canvas);
}

void MainCanvas::SetGamePlayCanvasesEnabled(bool enabled)
{
    // A canvas may be gone since it was gathered, so each reference is resolved again on every
    // call. Before the gathering the list is empty and the call changes nothing.
    for (const auto& canvas : _gameplayCanvases)
        if (engine::Canvas* live = canvas.Get())
            live->SetEnabled(enabled);
}

void MainCanvas::Construct(Progression::LevelProgression& levelProgression,
                           MetaStorages::IMainMetaStorage& mainMetaStorage,
                           CameraStuff::IMainCameraProvider& mainCameraProvider,
                           Core::AnalyticsAndAdvertisement::IGameAds& gameAds, Quorvane::Map::IGlobalMap& globalMap,
                           Audio::IGlobalAudioPlayer& audioPlayer, Core::AnalyticsAndAdvertisement::IGameRemote& remote,
                           Characters::GlobalPlayerProgression& globalPlayerProgression,
                           Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                           Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer)
{
    // These three are kept because Initialize needs them after this call: the progression for the
    // job openers, the ads and remote for the upgrade screen.
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _gameAds.Reset(&gameAds);
    _remote.Reset(&remote);
    if (VisualSelectionUI* selection = _jobSelectionUI.Get())
        selection->Construct(gameAds, remote);
    if (CharacterUI::OpenGlobalMapButton* mapButton = _openGlobalMapButton.Get())
        mapButton->Construct(globalMap, globalGameRaidsPlayer, levelProgression);
    if (Missions::MissionDisplayUI* missions = _missionsDisplay.Get())
        missions->Construct(levelProgression);
    if (RaidFinalUI* raidFinal = _raidFinalUI.Get())
        raidFinal->Construct({}, engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds>(gameAds));
    if (ReviveUI* revive = _reviveUI.Get())
        revive->Construct(engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds>(gameAds),
                          engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer));
    if (Map::GlobalMapUI* mapScreen = _globalMapUI.Get())
        mapScreen->Construct(globalPlayerProgression, globalPlayerSquadData, globalGameRaidsPlayer, globalMap,
                             &audioPlayer, gameAds, mainMetaStorage);
    if (CraftBenches::CraftBenchOrderUI* craftOrder = _craftBenchOrderUI.Get())
        craftOrder->Construct(&audioPlayer, mainMetaStorage);
    if (Tutorial::TutorialCanvas* tutorial = _tutorialCanvas.Get())
        tutorial->Construct(mainCameraProvider);
}

void MainCanvas::Initialize()
{
    if (CharacterUI::OpenGlobalMapButton* mapButton = _openGlobalMapButton.Get())
        mapButton->Initialize();
    if (Missions::MissionDisplayUI* missions = _missionsDisplay.Get())
        missions->Initialize();
    if (RaidFinalUI* raidFinal = _raidFinalUI.Get())
        raidFinal->Initialize();
    if (ReviveUI* revive = _reviveUI.Get())
    {
        revive->Initialize();
        revive->HideImmediate();
    }
    // Runs before the craft order window is initialised below; the floating windows only receive
    // its pointer here.
    InitializeSquadWindows();
    if (CraftBenches::CraftBenchOrderUI* craftOrder = _craftBenchOrderUI.Get())
    {
        craftOrder->Initialize();
        craftOrder->HideImmediate();
    }
    if (Map::GlobalMapUI* mapScreen = _globalMapUI.Get())
        mapScreen->Initialize();
    if (Tutorial::TutorialCanvas* tutorial = _tutorialCanvas.Get())
        tutorial->Initialize();
    if (Cutscnes::CutsceneCanvasUI* cutsceneCanvas = _cutsceneCanvasUI.Get())
        cutsceneCanvas->Initialize();
    // Has to stay above the early return below, or a canvas without a selection screen would end
    // up with no gameplay canvases to switch.
    GatherGameplayCanvases();
    VisualSelectionUI* selection = _jobSelectionUI.Get();
    if (!selection)
        return;
    // The selection screen is initialised before it subscribes, so no opener can reach it
    // unprepared. The progression is empty if Construct has not run, and then nothing is
    // subscribed.
    selection->Initialize();
    // Without the screen a paid opener would wait for a choice that never comes.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        selection->SubscribeToJobOpeners(progression->AllWorldOpeners());
}

} // namespace Quorvane::UI
