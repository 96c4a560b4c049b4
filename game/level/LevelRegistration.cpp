/*
 * Enters the level module's classes into the engine's component registry, from arrows, doors and
 * dialogs to progression steps, tutorials and weather. The work is one straight run of template
 * calls without a branch or loop: the type argument picks the class and the string is the name it
 * goes under. Register takes classes such as WeatherChangeTrigger, which derives from
 * engine::Component, while RegisterAsset takes data types such as WeatherData, which components
 * refer to. The includes give the templates their class definitions, so a new entry needs its
 * header here as well as its call below.
 */
#include "game/level/LevelRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowSurfaceModifier.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Arrows/PointingArrow.h"
#include "game/level/Arrows/RedirectArrowsToRaid.h"
#include "game/level/Cutscenes/BridgeFlyingPartsAnimation.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/CharacterCutsceneActions.h"
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"
#include "game/level/Cutscenes/CharacterProviderPrefab.h"
#include "game/level/Cutscenes/CharacterProviderWarrior.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Cutscenes/CutsceneSignalInteractions.h"
#include "game/level/Cutscenes/CutsceneTestPlayer.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"
#include "game/level/Dialogs/DialogVisualsData.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/level/Doors/DoorBlocker.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/DragonFeedData.h"
#include "game/level/Dragon/DragonFeedZone.h"
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Environment/CartBody.h"
#include "game/level/Environment/CartSpeedData.h"
#include "game/level/Environment/DialogZone.h"
#include "game/level/Environment/HideableWall.h"
#include "game/level/Environment/LevelDesign/SetActiveAfterProgressTargetCompleted.h"
#include "game/level/Environment/LevelDesign/SetActiveAfterSceneCompleted.h"
#include "game/level/Environment/LevelDesign/SetActiveWithVisualSelection.h"
#include "game/level/Environment/LevelDesign/ShowAndHideAfter.h"
#include "game/level/Environment/LevelDesign/ShowHideWithCutSceneActive.h"
#include "game/level/Environment/ObjectsFollowSpline.h"
#include "game/level/Environment/Rope/Cable.h"
#include "game/level/Environment/Surroundings/BendingFoliage.h"
#include "game/level/Environment/Water/WaterRipple.h"
#include "game/level/Environment/Water/WaterRipplesZone.h"
#include "game/level/FisherHouse/BuildingBoat.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/EndlessSpendZone.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/level/FisherHouse/SceneEndlessZoneActivator.h"
#include "game/level/Interactions/GameObjectInteraction.h"
#include "game/level/Interactions/MessageInteraction.h"
#include "game/level/Interactions/PlayInstancedParticlesInteraction.h"
#include "game/level/Interactions/SequenceInteraction.h"
#include "game/level/Intro/ActivatorAI.h"
#include "game/level/Intro/AddSoldierToSquadAfterEnemySquadDied.h"
#include "game/level/Intro/ArmyRandomSprites.h"
#include "game/level/Intro/BanditCutScene.h"
#include "game/level/Intro/BlockGatesCutscene.h"
#include "game/level/Intro/BridgeCutscene.h"
#include "game/level/Intro/CalmCityCutscene.h"
#include "game/level/Intro/CartCharacterCutscene.h"
#include "game/level/Intro/CatapultsCutscene.h"
#include "game/level/Intro/CloseGatesTrigger.h"
#include "game/level/Intro/FakeIntroRedirectArrowsToEnemy.h"
#include "game/level/Intro/FakeIntroTarget.h"
#include "game/level/Intro/IntroCutSceneOld.h"
#include "game/level/Intro/IntrudersCutscene.h"
#include "game/level/Intro/MovingAnimation.h"
#include "game/level/Intro/RandomDialogsPlayer.h"
#include "game/level/Intro/RedirectPlayerZone.h"
#include "game/level/Intro/SkyDragonCutscene.h"
#include "game/level/Intro/WalkingCharacterCutscene.h"
#include "game/level/Intro/WeatherChangeTrigger.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Actions/PlayCharacterAnimationProgressionAction.h"
#include "game/level/Progression/Actions/PlayDialogProgressionAction.h"
#include "game/level/Progression/Actions/PlayInstancedParticlesProgressionAction.h"
#include "game/level/Progression/Actions/SpawnItemsInStorageAction.h"
#include "game/level/Progression/Actions/StartSequenceProgressionAction.h"
#include "game/level/Progression/Actions/UpgradeEggProgressionAction.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/MainCity/BringPotionFakeTarget.h"
#include "game/level/Progression/MainCity/BringPotionToEggEndlessSpendZone.h"
#include "game/level/Progression/MainCity/EggIntrudersCutscene.h"
#include "game/level/Progression/MainCity/FakeSpendZone.h"
#include "game/level/Progression/MainCity/PlayDialogAfterTargetCompleted.h"
#include "game/level/Progression/Raid/DisableArrowsWhenActive.h"
#include "game/level/Progression/Raid/RedirectArrowsToEnemy.h"
#include "game/level/Progression/Targets/BringItemProgressionTarget.h"
#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"
#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/level/Progression/Targets/GetMetaResourcesProgressionTarget.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/HireCrafterProgressionTarget.h"
#include "game/level/Progression/Targets/KillCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"
#include "game/level/Progression/Targets/PutResourcesToStorage.h"
#include "game/level/Progression/Targets/SaveWarriorCageProgressionTarget.h"
#include "game/level/Progression/Targets/TalkToCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/UpgradeCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/WaitForSceneFinishTarget.h"
#include "game/level/Progression/Targets/WaitTimeProgressionTarget.h"
#include "game/level/Progression/Targets/WatchCutsceneProgressionTarget.h"
#include "game/level/Progression/UpgradeFixes/AddWarriorIfCompletedHireTarget.h"
#include "game/level/Progression/UpgradeFixes/CompleteSceneIfTargetActive.h"
#include "game/level/Progression/UpgradeFixes/HideTargetIfActiveOther.h"
#include "game/level/Raid/RandomDragonMissDialogs.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/level/Splines/Contracts/SplineSampler.h"
#include "game/level/Splines/SplinePedestal.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "game/level/Tutorial/Contracts/DetailedJobData.h"
#include "game/level/Tutorial/CraftItemsTutorial.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/level/Tutorial/RaidSkipTutorial.h"
#include "game/level/Tutorial/RaidStartTutorial.h"
#include "game/level/Tutorial/RectTransformOutline.h"
#include "game/level/Tutorial/SelectVariantTutorial.h"
#include "game/level/Weather/ColorTintVisualUpdater.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/LevelWeather.h"
#include "game/level/Weather/RandomRaidWeather.h"
#include "game/level/Weather/WaterVisualUpdater.h"
#include "game/level/Weather/WindVisualUpdater.h"

namespace Quorvane::Level
{

// The registry is only borrowed: nothing here keeps the reference after the call. A name is the
// class's own name without its namespaces, so Environment::MainCity::DragonEgg goes in as
// "DragonEgg". Short names therefore share one pool: two classes of the same name in different
// namespaces would arrive under the same string, so a new class has to differ from the names
// already listed. The compiler checks the type argument but not the spelling of the string, so
// after renaming a class compare the two by eye.
void LevelRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Steps on characters and fights, the save repairs and the arrow switch
    {
        using namespace Quorvane::Level::Progression;
        // The using directive above ends with this block's closing brace. It is what allows the
        // steps to be written without Progression::, and a line moved out of the block needs that
        // prefix added.
        registry.Register<GetToPointProgressTarget>("GetToPointProgressTarget");
        registry.Register<HireCharacterProgressionTarget>("HireCharacterProgressionTarget");
        registry.Register<HireCrafterProgressionTarget>("HireCrafterProgressionTarget");
        registry.Register<KillCharacterProgressionTarget>("KillCharacterProgressionTarget");
        registry.Register<KillSquadProgressionTarget>("KillSquadProgressionTarget");
        registry.Register<OpenChestProgressionTarget>("OpenChestProgressionTarget");
        registry.Register<SaveWarriorCageProgressionTarget>("SaveWarriorCageProgressionTarget");
        registry.Register<TalkToCharacterProgressionTarget>("TalkToCharacterProgressionTarget");
        registry.Register<UpgradeCharacterProgressionTarget>("UpgradeCharacterProgressionTarget");
        // The directive opens Quorvane::Level::Progression but not the namespaces nested in it, so
        // the save repairs still need a path. Progression is found here as a member of
        // Quorvane::Level, which makes the full path Quorvane::Level::Progression::UpgradeFixes.
        registry.Register<Progression::UpgradeFixes::AddWarriorIfCompletedHireTarget>(
            "AddWarriorIfCompletedHireTarget");
        registry.Register<Progression::UpgradeFixes::CompleteSceneIfTargetActive>("CompleteSceneIfTargetActive");
        registry.Register<Progression::UpgradeFixes::HideTargetIfActiveOther>("HideTargetIfActiveOther");
        // RedirectArrowsToEnemy, from the same Progression::Raid namespace, is registered near the
        // end of the function. The path is spelled the same in both places because it starts from
        // Quorvane::Level and does not depend on the directive.
        registry.Register<Progression::Raid::DisableArrowsWhenActive>("DisableArrowsWhenActive");
    }
    // Progression
    registry.Register<Quorvane::Progression::LevelProgression>("LevelProgression");
    // The leading Quorvane:: is required for this namespace. Inside Quorvane::Level a bare
    // Progression finds Quorvane::Level::Progression first, and lookup stops there even if the
    // class is not in it, so Progression::SimpleMessageMissionData would not reach this type.
    registry.RegisterAsset<Quorvane::Progression::SimpleMessageMissionData>("SimpleMessageMissionData");
    registry.RegisterAsset<Quorvane::Missions::CountingMissionData>("CountingMissionData");
    {
        using namespace Quorvane::Level::Progression::Actions;
        // This directive opens Actions alone, not the Progression namespace around it. A step
        // class such as WaitTimeProgressionTarget, written bare in this block, would not be found.
        registry.Register<PlayCharacterAnimationProgressionAction>("PlayCharacterAnimationProgressionAction");
        registry.Register<PlayDialogProgressionAction>("PlayDialogProgressionAction");
        registry.Register<PlayInstancedParticlesProgressionAction>("PlayInstancedParticlesProgressionAction");
        // The class name lacks the "Progression" that the other five actions carry, and the string
        // follows the class as it stands. Changing only one of the two would break the match
        // between them.
        registry.Register<SpawnItemsInStorageAction>("SpawnItemsInStorageAction");
        registry.Register<StartSequenceProgressionAction>("StartSequenceProgressionAction");
        registry.Register<UpgradeEggProgressionAction>("UpgradeEggProgressionAction");
    }
    // Progression steps on resources, jobs, time, scenes and cut-scenes
    {
        using namespace Quorvane::Level::Progression;
        // The directive has to be repeated because the first one ended with its block. Steps are
        // thus spread over two blocks, with WatchCutsceneProgressionTarget and
        // CompleteRaidProgressTarget outside both, so look in all these places before adding a
        // step that may already be listed.
        registry.Register<CraftItemProgressionTarget>("CraftItemProgressionTarget");
        registry.Register<CompleteJobStateProgressionTarget>("CompleteJobStateProgressionTarget");
        // Separate from the intro's WaitTimeState, which derives from CutSceneStateBase and has no
        // entry in this function.
        registry.Register<WaitTimeProgressionTarget>("WaitTimeProgressionTarget");
        registry.Register<GetItemsProgressionTarget>("GetItemsProgressionTarget");
        registry.Register<BringItemProgressionTarget>("BringItemProgressionTarget");
        // Step names do not share one ending: this one has none, WaitForSceneFinishTarget ends in
        // plain Target, and GetToPointProgressTarget says Progress. Do not derive a string from
        // the pattern of its neighbours; copy the class name.
        registry.Register<PutResourcesToStorage>("PutResourcesToStorage");
        registry.Register<GetMetaResourcesProgressionTarget>("GetMetaResourcesProgressionTarget");
        registry.Register<WaitForSceneFinishTarget>("WaitForSceneFinishTarget");
    }
    // Stands outside the block because the class is not reached through
    // Quorvane::Level::Progression, although its header lies in the Progression folder. The bare
    // name is looked up from Quorvane::Level outward.
    registry.Register<WatchCutsceneProgressionTarget>("WatchCutsceneProgressionTarget");
    // Dragon
    registry.Register<Quorvane::Dragon::GlobalPlayerDragon>("GlobalPlayerDragon");
    // Three different namespaces here end in MainCity: Environment::MainCity for the egg and its
    // parts, plain MainCity for the potion target, its spend zone and the egg intruders, and
    // Progression::MainCity for the fake spend zone and the dialog after a target. Leaving out or
    // adding a prefix looks in another namespace.
    registry.Register<Environment::MainCity::DragonEgg>("DragonEgg");
    registry.Register<Environment::MainCity::DragonEggOpener>("DragonEggOpener");
    // Needs no qualifier, unlike the egg classes around it: it is found from Quorvane::Level
    // outward and is not part of Environment::MainCity.
    registry.Register<DragonVisualSelection>("DragonVisualSelection");
    registry.Register<Environment::MainCity::DragonReadyToOpenAnimation>("DragonReadyToOpenAnimation");
    // The player's dragon and its feeding
    registry.Register<Quorvane::Dragon::DragonFeedZone>("DragonFeedZone");
    // Data of the feeding zone's namespace, entered as an asset while the zone itself goes through
    // Register. The path starts at Quorvane, so a namespace called Dragon nearer to this function
    // could not capture it.
    registry.RegisterAsset<Quorvane::Dragon::DragonFeedData>("DragonFeedData");
    // Arrows, cut-scenes, tutorials and weather
    registry.Register<Environment::PointingArrows::ArrowCreatorPooled>("ArrowCreatorPooled");
    registry.Register<Environment::PointingArrows::ArrowPathVisualization>("ArrowPathVisualization");
    registry.Register<Environment::PointingArrows::ArrowsToLevelProgression>("ArrowsToLevelProgression");
    registry.Register<Environment::PointingArrows::PointingArrow>("PointingArrow");
    registry.Register<Environment::PointingArrows::ArrowSurfaceModifier>("ArrowSurfaceModifier");
    // The player comes from TimelineCutscenes, but the TimelineCutscene asset further down comes
    // from Cutscenes. The two namespaces are easy to mix up, and so are the singular and plural in
    // the class names.
    registry.Register<TimelineCutscenes::DefaultTimelineCutscenesPlayer>("DefaultTimelineCutscenesPlayer");
    registry.Register<Quorvane::Tutorial::JoystickTutorial>("JoystickTutorial");
    // The tutorials are spread over Quorvane::Tutorial and its nested UI and DetailedArrows
    // namespaces. The strings drop that difference, so a tutorial class added to one of them must
    // not reuse a name from another.
    registry.Register<Quorvane::Tutorial::UI::RectTransformOutline>("RectTransformOutline");
    registry.Register<Quorvane::Tutorial::UI::SelectVariantTutorial>("SelectVariantTutorial");
    registry.Register<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial>("DetailedArrowsTutorial");
    // Goes through Register although its name ends in Data, unlike DragonFeedData or WeatherData.
    // The ending of a name does not decide the call; check what the class is before choosing
    // between Register and RegisterAsset.
    registry.Register<Quorvane::Tutorial::DetailedArrows::DetailedJobData>("DetailedJobData");
    // The interface tutorials of the craft order and the raids
    registry.Register<Quorvane::Tutorial::CraftItemsTutorial>("CraftItemsTutorial");
    registry.Register<Quorvane::Tutorial::RaidStartTutorial>("RaidStartTutorial");
    registry.Register<Quorvane::Tutorial::RaidSkipTutorial>("RaidSkipTutorial");
    // The header lies in the Weather folder but the class belongs to Environment::Raid. Folder and
    // namespace often differ in this list, so take the qualifier from the header's content and not
    // from its path.
    registry.Register<Environment::Raid::RandomRaidWeather>("RandomRaidWeather");
    // The preset type that WeatherChangeTrigger holds in _newWeatherData and passes to
    // SetWeatherSmooth. The trigger refuses to start without one.
    registry.RegisterAsset<Weather::WeatherData>("WeatherData");
    registry.Register<Quorvane::Raid::RandomDragonMissDialogs>("RandomDragonMissDialogs");
    // Spline meshes
    registry.Register<Splines::SplineRoad>("SplineRoad");
    registry.Register<Splines::SplineSampler>("SplineSampler");
    registry.Register<Splines::SplinePedestal>("SplinePedestal");
    // Listed with the spline meshes, but it belongs to Environment and its header lies under
    // Environment/Rope, so a search through the Splines namespace will not find it.
    registry.Register<Environment::Cable>("Cable");
    // Level-design switches
    registry.Register<Environment::LevelDesign::SetActiveAfterProgressTargetCompleted>(
        "SetActiveAfterProgressTargetCompleted");
    registry.Register<Environment::LevelDesign::SetActiveAfterSceneCompleted>("SetActiveAfterSceneCompleted");
    registry.Register<Environment::LevelDesign::SetActiveWithVisualSelection>("SetActiveWithVisualSelection");
    registry.Register<Environment::LevelDesign::ShowAndHideAfter>("ShowAndHideAfter");
    // Spelled CutScene with a capital S, as are MainCityIntroCutScene, BanditCutScene and
    // IntroCutSceneOld, while other classes here write Cutscene. The string has to copy the class
    // letter for letter; a search for either spelling should ignore case.
    registry.Register<Environment::LevelDesign::ShowHideWithCutSceneActive>("ShowHideWithCutSceneActive");
    registry.Register<Cutscenes::DragonHitBridgeCutscene>("DragonHitBridgeCutscene");
    registry.Register<Cutscenes::PlayerFlyingCutscene>("PlayerFlyingCutscene");
    registry.Register<Cutscenes::CapturedCityCutscene>("CapturedCityCutscene");
    registry.Register<Cutscenes::IntroEnd>("IntroEnd");
    registry.Register<Cutscenes::BridgeFlyingPartsAnimation>("BridgeFlyingPartsAnimation");
    registry.Register<Cutscenes::MainCityIntroCutScene>("MainCityIntroCutScene");
    // The one type of this Cutscenes group that is an asset; the neighbours above it, such as
    // IntroEnd and PlayerFlyingCutscene, are entered through Register.
    registry.RegisterAsset<Cutscenes::TimelineCutscene>("TimelineCutscene");
    // Belongs to Arrows, whereas the arrow classes registered earlier belong to
    // Environment::PointingArrows.
    registry.Register<Arrows::RedirectArrowsToRaid>("RedirectArrowsToRaid");
    // The dragon egg's pieces
    registry.Register<Environment::MainCity::DragonEggVisual>("DragonEggVisual");
    registry.Register<Environment::MainCity::DragonEggGrowAnimation>("DragonEggGrowAnimation");
    registry.Register<Environment::MainCity::EggTimer>("EggTimer");
    registry.Register<MainCity::BringPotionFakeTarget>("BringPotionFakeTarget");
    registry.Register<MainCity::BringPotionToEggEndlessSpendZone>("BringPotionToEggEndlessSpendZone");
    // The fisher house is also split over two namespaces: the raid target, the endless spend zone
    // and its activator are in FisherHouse, and the two boats are in Environment::FisherHouse. In
    // this run of lines the qualifier changes back and forth, so copying a neighbour's line can
    // bring the wrong one.
    registry.Register<FisherHouse::EndlessRaidBringItemsFakeTarget>("EndlessRaidBringItemsFakeTarget");
    registry.Register<Environment::FisherHouse::FakeBuildingBoat>("FakeBuildingBoat");
    registry.Register<Environment::FisherHouse::BuildingBoat>("BuildingBoat");
    registry.Register<FisherHouse::EndlessSpendZone>("EndlessSpendZone");
    registry.Register<FisherHouse::SceneEndlessZoneActivator>("SceneEndlessZoneActivator");
    registry.Register<Weather::LevelWeather>("LevelWeather");
    registry.Register<Weather::ColorTintVisualUpdater>("ColorTintVisualUpdater");
    registry.Register<Weather::WaterVisualUpdater>("WaterVisualUpdater");
    registry.Register<Weather::WindVisualUpdater>("WindVisualUpdater");
    // Another step registered outside the two blocks of steps. It is written without a qualifier
    // at a point where no using directive is in force, so it is not looked up in
    // Quorvane::Level::Progression.
    registry.Register<CompleteRaidProgressTarget>("CompleteRaidProgressTarget");
    // Dialogs
    registry.RegisterAsset<Dialogs::DialogData>("DialogData");
    // This class and DialogZone belong to Environment, while the dialog data types around them
    // belong to Dialogs and are assets.
    registry.Register<Environment::DialogOnceOnEnter>("DialogOnceOnEnter");
    registry.RegisterAsset<Dialogs::DialogVisualsData>("DialogVisualsData");
    registry.Register<Environment::DialogZone>("DialogZone");
    registry.Register<Environment::HideableWall>("HideableWall");
    // Stands apart from the other three character providers, which follow under the next heading.
    // A change that concerns the providers as a group has to include this line.
    registry.Register<Cutscenes::CharacterProviderSquadMemberUpgradeZone>("CharacterProviderSquadMemberUpgradeZone");
    // Cut-scene characters, their commands and the signals' interactions
    registry.Register<Cutscenes::CharacterProviderPrefab>("CharacterProviderPrefab");
    registry.Register<Cutscenes::CharacterProviderCraftBenchWorker>("CharacterProviderCraftBenchWorker");
    registry.Register<Cutscenes::CharacterProviderWarrior>("CharacterProviderWarrior");
    registry.Register<Cutscenes::CharacterCutsceneActions>("CharacterCutsceneActions");
    registry.Register<Cutscenes::CutsceneTestPlayer>("CutsceneTestPlayer");
    registry.Register<Cutscenes::CutsceneSignalInteractions>("CutsceneSignalInteractions");

    // Doors
    registry.Register<Environment::Doors::Door>("Door");
    registry.Register<Environment::Doors::DoorAutoOpening>("DoorAutoOpening");
    registry.Register<Environment::Doors::SubDoor>("SubDoor");
    registry.Register<Environment::Doors::DoorBlocker>("DoorBlocker");

    // The intro's gates, squads and bridge battle
    {
        using namespace Quorvane::Level::Intro;
        // Only part of the intro is entered in this block. The calm city and the opening fight
        // follow at the end of the function, outside the directive, and therefore carry the
        // Intro:: prefix.
        registry.Register<MovingAnimation>("MovingAnimation");
        registry.Register<ArmyRandomSprites>("ArmyRandomSprites");
        // The FakeIntro prefix keeps this name apart from RedirectArrowsToEnemy of
        // Progression::Raid. Without it both classes would be entered under one string, since the
        // namespaces are not part of it.
        registry.Register<FakeIntroRedirectArrowsToEnemy>("FakeIntroRedirectArrowsToEnemy");
        registry.Register<ActivatorAI>("ActivatorAI");
        registry.Register<AddSoldierToSquadAfterEnemySquadDied>("AddSoldierToSquadAfterEnemySquadDied");
        registry.Register<CloseGatesTrigger>("CloseGatesTrigger");
        registry.Register<BlockGatesCutscene>("BlockGatesCutscene");
        // Its two FlyData and its UberTransformLocalAnimation are held by value inside the
        // component, and neither type has an entry of its own in this function.
        registry.Register<SkyDragonCutscene>("SkyDragonCutscene");
        // The same literal is repeated in the configuration errors of WeatherChangeTrigger::Start.
        // Renaming the class means changing it there too, or the messages will report the old
        // name.
        registry.Register<WeatherChangeTrigger>("WeatherChangeTrigger");
        registry.Register<BridgeCutscene>("BridgeCutscene");
        registry.Register<CatapultsCutscene>("CatapultsCutscene");
    }

    // Interactions
    registry.Register<Interactions::SequenceInteraction>("SequenceInteraction");
    registry.Register<Interactions::GameObjectInteraction>("GameObjectInteraction");
    registry.Register<Interactions::MessageInteraction>("MessageInteraction");
    // Shares its stem with PlayInstancedParticlesProgressionAction, registered among the actions.
    // They are two classes with two names, so keep the endings when editing either.
    registry.Register<Interactions::PlayInstancedParticlesInteraction>("PlayInstancedParticlesInteraction");

    // Carts
    registry.Register<Environment::CarryableCart>("CarryableCart");
    // Written without a qualifier between two Environment types: it is found from Quorvane::Level
    // outward, so adding Environment:: to match its neighbours would look in the wrong place.
    registry.Register<CartBody>("CartBody");
    registry.RegisterAsset<Environment::CartSpeedData>("CartSpeedData");

    // Water ripples, bending foliage and objects along splines
    registry.Register<Environment::Water::WaterRipple>("WaterRipple");
    registry.Register<Environment::Water::WaterRipplesZone>("WaterRipplesZone");
    registry.Register<Environment::Surroundings::BendingFoliage>("BendingFoliage");
    registry.Register<Environment::ObjectsFollowSpline>("ObjectsFollowSpline");

    // The main city's scripted pieces beside its steps, and the raids' enemy arrows
    registry.Register<MainCity::EggIntrudersCutscene>("EggIntrudersCutscene");
    registry.Register<Progression::MainCity::FakeSpendZone>("FakeSpendZone");
    registry.Register<Progression::MainCity::PlayDialogAfterTargetCompleted>("PlayDialogAfterTargetCompleted");
    registry.Register<Progression::Raid::RedirectArrowsToEnemy>("RedirectArrowsToEnemy");

    // The intro's calm city: its villagers, chatter, fake target and invisible walls
    registry.Register<Intro::CalmCityCutscene>("CalmCityCutscene");
    registry.Register<Intro::IntrudersCutscene>("IntrudersCutscene");
    // As with the weather trigger, WalkingCharacterCutscene::Start repeats this literal in its two
    // configuration errors, so a rename has to reach both files.
    registry.Register<Intro::WalkingCharacterCutscene>("WalkingCharacterCutscene");
    registry.Register<Intro::CartCharacterCutscene>("CartCharacterCutscene");
    registry.Register<Intro::RandomDialogsPlayer>("RandomDialogsPlayer");
    // Differs from FakeIntroRedirectArrowsToEnemy in the intro block above, which has the same
    // beginning; the two entries stand far apart although both classes are in Intro.
    registry.Register<Intro::FakeIntroTarget>("FakeIntroTarget");
    registry.Register<Intro::RedirectPlayerZone>("RedirectPlayerZone");
    // The main city's opening: the bandit's fight, and the older cart form kept for test scenes
    registry.Register<Intro::BanditCutScene>("BanditCutScene");
    // The string includes the Old ending because it belongs to the class name. Dropping it from
    // the string alone would enter the class under a name that differs from its own.
    registry.Register<Intro::IntroCutSceneOld>("IntroCutSceneOld");
}

} // namespace Quorvane::Level
