/*
 * Fills the registry it is given with the UI's component classes, pairing each class with a
 * string. The class goes in as a template argument and the string is a separate literal, so the
 * two can drift apart: renaming a class leaves its string as it was, while editing a string breaks
 * content that still uses the old one. Each string repeats the class name without its namespace,
 * so classes of the same name in two namespaces would need different strings. The calls run
 * straight through, with no branch and no state kept in between.
 */
#include "game/ui/UiRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidMapPointUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Map/SelectedRaidSoldierPreview.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/Missions/MissionDisplay.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/Screens/Contracts/ReviveUI.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "game/ui/Screens/SoldierUpgradeVariantDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"
#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "game/ui/SpentResources/SpentResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourceBackground.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"
#include "game/ui/Transitions/MedievalTransitionAnimation.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "game/ui/Widgets/ImprovedSkillDisplay.h"
#include "game/ui/Widgets/ProgressDisplayFill.h"
#include "game/ui/Widgets/ProgressDisplayRect.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"
#include "game/ui/Widgets/ResourceIconTextTier.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/Contracts/WorldSpaceCanvasOverlayUI.h"
#include "game/ui/WorldWidgets/DragonFeedProgressDisplay.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/RequiredResourceDisplay.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"
#include "game/ui/WorldWidgets/WorldPopUpCreator.h"

namespace Quorvane::UI
{

// There is no guard against a second run: each call passes the whole list to the registry again.
// Content that names one of these components needs this to have run first. A new component on the
// list needs its header included above and its own line here; the group headings are for readers
// only and have no effect on the registration.
void UiRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Transitions
    registry.Register<Transitions::MedievalTransitionAnimation>("MedievalTransitionAnimation");
    // Input
    registry.Register<InputCanvas>("InputCanvas");
    // Tutorial
    registry.Register<Tutorial::TutorialCanvas>("TutorialCanvas");
    // The hand is built without arguments; its idle animation and displayer reach it through
    // Reflect, as the fields "_idleAnimation" and "_displayer".
    registry.Register<Tutorial::TutorialHandUI>("TutorialHandUI");
    // CraftBenches
    registry.Register<CraftBenches::CraftBenchOrderUI>("CraftBenchOrderUI");
    registry.Register<CraftBenches::CraftBenchProducingItemUI>("CraftBenchProducingItemUI");
    // WorldWidgets
    registry.Register<World::SpendZoneUIListener>("SpendZoneUIListener");
    registry.Register<World::ResourceSpendZoneDisplayUI>("ResourceSpendZoneDisplayUI");
    registry.Register<World::SpendDataDisplayUI>("SpendDataDisplayUI");
    // WorldPopUpCreator sits directly in Quorvane::UI, so it takes no World qualifier as the lines
    // above do, although its header lies in the WorldWidgets folder.
    registry.Register<WorldPopUpCreator>("WorldPopUpCreator");
    // Screens
    registry.Register<VisualSelectionUI>("VisualSelectionUI");
    // SpeechBubbles
    registry.Register<SpeechBubbles::SpeechBubblesCreatorPooled>("SpeechBubblesCreatorPooled");
    registry.Register<SpeechBubbles::SpeechBubble>("SpeechBubble");
    // Canvases
    registry.Register<MainCanvas>("MainCanvas");
    registry.Register<FloatingWindows::FloatingWindowsCanvas>("FloatingWindowsCanvas");
    // A different class from CraftBenchOrderUI above, with an entry of its own; only the ending of
    // the string tells content which of the two it gets.
    registry.Register<FloatingWindows::CraftBenchOrderDisplay>("CraftBenchOrderDisplay");
    // This class and the three after it have their headers under WorldWidgets but belong to the
    // FloatingWindows namespace, so the folder does not tell which qualifier to write.
    registry.Register<FloatingWindows::RequiredResourceDisplay>("RequiredResourceDisplay");
    registry.Register<FloatingWindows::HireWarriorDisplay>("HireWarriorDisplay");
    registry.Register<FloatingWindows::DragonFeedProgressDisplay>("DragonFeedProgressDisplay");
    registry.Register<FloatingWindows::WarriorStatsDisplay>("WarriorStatsDisplay");
    registry.Register<SoldierUpgradeSelectionUI>("SoldierUpgradeSelectionUI");
    registry.Register<SoldierUpgradeVariantDisplayUI>("SoldierUpgradeVariantDisplayUI");
    registry.Register<SpentResources::SpentResourcesCanvas>("SpentResourcesCanvas");
    // Screens
    registry.Register<OfferClaimUI>("OfferClaimUI");
    registry.Register<RaidFinalUI>("RaidFinalUI");
    // This bar and the animation after it come from WorldWidgets headers though they are listed
    // among the screens, the bar in the World namespace and the animation in Details.
    registry.Register<World::SimpleProgressBar>("SimpleProgressBar");
    registry.Register<Details::LoopedTransformAnimation>("LoopedTransformAnimation");
    registry.Register<ReviveUI>("ReviveUI");
    // Widgets
    registry.Register<Details::ResourceIconImageTier>("ResourceIconImageTier");
    // The base ResourceIcon leaves SetIconData pure virtual, so it cannot be created and has no
    // entry; content has to name a concrete class.
    registry.Register<Details::ResourceIconTextTier>("ResourceIconTextTier");
    registry.Register<Details::ProgressDisplayFill>("ProgressDisplayFill");
    // ProgressDisplay has no entry for the same reason: Initialize and SetNormalizedProgress are
    // pure virtual there, so a prefab names a concrete display instead.
    registry.Register<Details::ProgressDisplayRect>("ProgressDisplayRect");
    registry.Register<Details::ImprovedSkillDisplay>("ImprovedSkillDisplay");
    // Stored-resource counters
    registry.Register<StoredResources::StoredResourceDisplay>("StoredResourceDisplay");
    registry.Register<StoredResources::StoredResourcesUI>("StoredResourcesUI");
    registry.Register<StoredResources::StoredResourceBackground>("StoredResourceBackground");
    // Flying resource icons
    registry.Register<SpentResources::SpentResourceDisplay>("SpentResourceDisplay");
    registry.Register<Map::RaidMapPointUI>("RaidMapPointUI");
    // The label needs its own entry even where it serves a TimeLeftProgressBar: the bar only holds
    // a reference to it, filled through Reflect, and does not create one.
    registry.Register<Details::TimeLeftTimerText>("TimeLeftTimerText");
    // Map windows
    registry.Register<Map::RaidSelection::RaidSelectionDisplay>("RaidSelectionDisplay");
    registry.Register<Map::RaidSelection::RaidInfoDisplay>("RaidInfoDisplay");
    registry.Register<Map::RaidSetupDisplay>("RaidSetupDisplay");
    registry.Register<Map::RaidSoldierPreviewButton>("RaidSoldierPreviewButton");
    registry.Register<Map::SelectedRaidSoldierPreview>("SelectedRaidSoldierPreview");
    registry.Register<Map::GlobalMapUI>("GlobalMapUI");
    registry.Register<Map::RaidProgressDisplay>("RaidProgressDisplay");
    // CharacterUI
    registry.Register<CharacterUI::OpenGlobalMapButton>("OpenGlobalMapButton");
    // Cut-scene bars and health bars
    registry.Register<Cutscnes::CutsceneCanvasUI>("CutsceneCanvasUI");
    // Registered without a qualifier because the class is directly in Quorvane::UI, unlike the
    // World classes whose headers share its folder.
    registry.Register<HealthDisplay>("HealthDisplay");

    // Mission panel
    registry.Register<Missions::MissionDisplayUI>("MissionDisplayUI");
    // A separate class from MissionDisplayUI above; the two strings differ only by the ending, so
    // content must spell the one it means exactly.
    registry.Register<Missions::MissionDisplay>("MissionDisplay");

    // The fisher house's boat bar and endless zone panel
    registry.Register<World::AnimatedProgressBar>("AnimatedProgressBar");
    registry.Register<World::WorldSpaceCanvasOverlayUI>("WorldSpaceCanvasOverlayUI");

    // The dragon egg's widgets
    registry.Register<World::DragonEggUI>("DragonEggUI");
    // Its label class is registered further up, but nothing in this function reads an entry back,
    // so the order of the two lines does not matter here.
    registry.Register<Details::TimeLeftProgressBar>("TimeLeftProgressBar");
}

} // namespace Quorvane::UI
