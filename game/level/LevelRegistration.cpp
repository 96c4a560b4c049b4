#include "game/level/LevelRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Arrows/RedirectArrowsToRaid.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "game/level/Doors/DoorBlocker.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/FisherHouse/BuildingBoat.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Raid/RandomDragonMissDialogs.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/LevelWeather.h"
#include "game/level/Weather/RandomRaidWeather.h"

namespace Quorvane::Level
{

void LevelRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Progression
    registry.Register<Progression::LevelProgression>("LevelProgression");
    registry.RegisterAsset<Progression::SimpleMessageMissionData>("SimpleMessageMissionData");
    // Dragon
    registry.Register<Dragon::GlobalPlayerDragon>("GlobalPlayerDragon");
    registry.Register<Dragon::DragonEgg>("DragonEgg");
    registry.Register<Dragon::DragonEggOpener>("DragonEggOpener");
    registry.Register<Dragon::DragonVisualSelection>("DragonVisualSelection");
    registry.Register<Dragon::DragonReadyToOpenAnimation>("DragonReadyToOpenAnimation");
    // Arrows, cut-scenes, tutorials and weather
    registry.Register<Arrows::ArrowCreatorPooled>("ArrowCreatorPooled");
    registry.Register<Arrows::ArrowPathVisualization>("ArrowPathVisualization");
    registry.Register<Arrows::ArrowsToLevelProgression>("ArrowsToLevelProgression");
    registry.Register<Cutscenes::DefaultTimelineCutscenesPlayer>("DefaultTimelineCutscenesPlayer");
    registry.Register<Tutorial::JoystickTutorial>("JoystickTutorial");
    registry.Register<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial>("DetailedArrowsTutorial");
    registry.Register<Weather::RandomRaidWeather>("RandomRaidWeather");
    registry.RegisterAsset<Weather::WeatherData>("WeatherData");
    registry.Register<Quorvane::Raid::RandomDragonMissDialogs>("RandomDragonMissDialogs");
    // Spline meshes
    registry.Register<Splines::SplineRoad>("SplineRoad");
    registry.Register<Cutscenes::DragonHitBridgeCutscene>("DragonHitBridgeCutscene");
    registry.Register<Cutscenes::PlayerFlyingCutscene>("PlayerFlyingCutscene");
    registry.Register<Cutscenes::CapturedCityCutscene>("CapturedCityCutscene");
    registry.Register<Cutscenes::IntroEnd>("IntroEnd");
    registry.Register<Cutscenes::MainCityIntroCutScene>("MainCityIntroCutScene");
    registry.RegisterAsset<Cutscenes::TimelineCutscene>("TimelineCutscene");
    registry.Register<Arrows::RedirectArrowsToRaid>("RedirectArrowsToRaid");
    registry.Register<FisherHouse::EndlessRaidBringItemsFakeTarget>("EndlessRaidBringItemsFakeTarget");
    registry.Register<FisherHouse::FakeBuildingBoat>("FakeBuildingBoat");
    registry.Register<FisherHouse::BuildingBoat>("BuildingBoat");
    registry.Register<Weather::LevelWeather>("LevelWeather");
    registry.Register<CompleteRaidProgressTarget>("CompleteRaidProgressTarget");
    // Dialogs
    registry.RegisterAsset<Dialogs::DialogData>("DialogData");
    registry.Register<Dialogs::DialogOnceOnEnter>("DialogOnceOnEnter");
    registry.Register<Cutscenes::CharacterProviderSquadMemberUpgradeZone>("CharacterProviderSquadMemberUpgradeZone");

    // Doors
    registry.Register<Doors::Door>("Door");
    registry.Register<Doors::DoorAutoOpening>("DoorAutoOpening");
    registry.Register<Doors::SubDoor>("SubDoor");
    registry.Register<Doors::DoorBlocker>("DoorBlocker");
}

} // namespace Quorvane::Level
