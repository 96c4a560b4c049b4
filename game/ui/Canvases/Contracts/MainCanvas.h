#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <vector>

namespace engine
{
class Canvas;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
class IGameRemote;
} // namespace Quorvane::Core::AnalyticsAndAdvertisement

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::Combat
{
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::UI::CharacterUI
{
class OpenGlobalMapButton;
}

namespace Quorvane::UI::Map
{
class GlobalMapUI;
}

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::UI::CraftBenches
{
class CraftBenchOrderUI;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
}

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
}

namespace Quorvane::UI::Cutscnes
{
class CutsceneCanvasUI;
}

namespace Quorvane::UI::SpentResources
{
class SpentResourcesCanvas;
}

namespace Quorvane::UI
{

class OfferClaimUI;
class RaidFinalUI;
class ReviveUI;
class SoldierUpgradeSelectionUI;
class VisualSelectionUI;

// The level's UI root, a level service. Of its screens, the floating windows, the offer claim screen, the
// spent-resources canvas, the variant selection screen, the soldier upgrade screen, the world-map screen with its
// raid windows, the HUD's world-map button, the craft-bench order window, the tutorial hands and the cut-scene
// bars stand so far.
class MainCanvas : public engine::Component, public ILevelService
{
public:
    // Hands the selection screen, when the canvas has one, its ads and remote switches, the revive screen its
    // ads and the audio player, the world-map button the map, the raids and the level's steps, and the world-map
    // screen the services of its raid windows, the craft order window the inventory and the tutorial hands the
    // main camera.
    void Construct(Progression::LevelProgression& levelProgression, MetaStorages::IMainMetaStorage& mainMetaStorage,
                   CameraStuff::IMainCameraProvider& mainCameraProvider,
                   Core::AnalyticsAndAdvertisement::IGameAds& gameAds, Quorvane::Map::IGlobalMap& globalMap,
                   Audio::IGlobalAudioPlayer& audioPlayer, Core::AnalyticsAndAdvertisement::IGameRemote& remote,
                   Characters::GlobalPlayerProgression& globalPlayerProgression,
                   Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                   Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer);
    // Starts the world-map button, the revive screen hidden, the floating windows and the soldier upgrade screen
    // with the level's main inventory, the world-map screen with its windows closed, the craft order window
    // hidden, the tutorial hands' pool, and the selection screen, letting every opener of the level's progression
    // open the latter once paid. Then it starts the cut-scene bars hidden and gathers the gameplay canvases.
    void Initialize();

    // Switches the drawing of every gathered gameplay canvas, in gathering order: the canvas on the object of the
    // selection screen, the world-map button, the floating windows, the soldier upgrade screen, the spent-resources
    // canvas, the world-map screen, the raid reward screen, the craft order window, the revive screen and the
    // tutorial hands, each that the canvas has and that carries a canvas of its own. The offer claim screen and
    // the cut-scene bars stay. What lies under a switched-off canvas keeps its per-frame work. Valid after
    // Initialize.
    void SetGamePlayCanvasesEnabled(bool enabled);
    const std::vector<engine::Ref<engine::Canvas>>& GameplayCanvases() const { return _gameplayCanvases; }

    // Null when the canvas has none set.
    FloatingWindows::FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }
    // Null when the canvas has none set.
    OfferClaimUI* OfferClaimScreen() const { return _offerClaimUI.Get(); }
    // Null when the canvas has none set.
    ReviveUI* ReviveScreen() const { return _reviveUI.Get(); }
    // Null when the canvas has none set.
    SpentResources::SpentResourcesCanvas* SpentResources() const { return _spentResourcesCanvas.Get(); }
    // Null when the canvas has none set.
    VisualSelectionUI* JobSelectionUI() const { return _jobSelectionUI.Get(); }
    // Null when the canvas has none set.
    RaidFinalUI* RaidFinalScreen() const { return _raidFinalUI.Get(); }
    SoldierUpgradeSelectionUI* SoldierUpgradeUI() const { return _soldierUpgradeUI.Get(); }
    // Null when the canvas has none set.
    Map::GlobalMapUI* GlobalMapUI() const { return _globalMapUI.Get(); }
    // Null when the canvas has none set.
    CharacterUI::OpenGlobalMapButton* OpenGlobalMapButton() const { return _openGlobalMapButton.Get(); }
    // The mission panel, following the level's steps. Null when the canvas has none set.
    Missions::MissionDisplayUI* MissionsDisplay() const { return _missionsDisplay.Get(); }
    // Null when the canvas has none set.
    CraftBenches::CraftBenchOrderUI* CraftBenchOrderUI() const { return _craftBenchOrderUI.Get(); }
    // Null when the canvas has none set.
    Tutorial::TutorialCanvas* TutorialCanvas() const { return _tutorialCanvas.Get(); }
    // Null when the canvas has none set.
    Cutscnes::CutsceneCanvasUI* CutsceneCanvasUI() const { return _cutsceneCanvasUI.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void InitializeSquadWindows();
    void GatherGameplayCanvases();

    engine::Ref<FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<OfferClaimUI> _offerClaimUI;
    engine::Ref<ReviveUI> _reviveUI;
    engine::Ref<SpentResources::SpentResourcesCanvas> _spentResourcesCanvas;
    engine::Ref<VisualSelectionUI> _jobSelectionUI;
    engine::Ref<RaidFinalUI> _raidFinalUI;
    engine::Ref<SoldierUpgradeSelectionUI> _soldierUpgradeUI;
    engine::Ref<Map::GlobalMapUI> _globalMapUI;
    engine::Ref<CharacterUI::OpenGlobalMapButton> _openGlobalMapButton;
    engine::Ref<Missions::MissionDisplayUI> _missionsDisplay;
    engine::Ref<CraftBenches::CraftBenchOrderUI> _craftBenchOrderUI;
    engine::Ref<Tutorial::TutorialCanvas> _tutorialCanvas;
    engine::Ref<Cutscnes::CutsceneCanvasUI> _cutsceneCanvasUI;
    std::vector<engine::Ref<engine::Canvas>> _gameplayCanvases;

    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
};

} // namespace Quorvane::UI
