/*
 * Fills the component registry with the types that scene content can refer to by name. The
 * subsystems each add their own types through a registration call, and then the boot folder's
 * binders, bootstraps and sandbox helpers are added one by one. All of it goes into the one
 * registry the caller passes in, and nothing is created or started here. It has to run before
 * content that names these types is loaded.
 */
#include "game/boot/GameTypes.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/boot/ClearGameDataIfSawmillNotOpened.h"
#include "game/boot/ClearSceneDataBootstrap.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/CombatServicesBinder.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/DefaultSceneLevelBinder.h"
#include "game/boot/FisherHouseBootstrap.h"
#include "game/boot/GameBootstrap.h"
#include "game/boot/IntroBootstrap.h"
#include "game/boot/MainCityBootstrap.h"
#include "game/boot/MainCityServicesBinder.h"
#include "game/boot/MainProjectBinder.h"
#include "game/boot/RaidBootstrap.h"
#include "game/boot/Sandbox/AiSandboxBootstrap.h"
#include "game/boot/Sandbox/BossSandboxBootstrap.h"
#include "game/boot/Sandbox/CharactersSandboxBootstrap.h"
#include "game/boot/Sandbox/CombatSandboxBootstrap.h"
#include "game/boot/Sandbox/CutsceneSandboxTrigger.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/boot/Sandbox/EnvironmentSandboxDirector.h"
#include "game/boot/Sandbox/SandboxCatapultTimer.h"
#include "game/boot/Sandbox/SandboxHitter.h"
#include "game/boot/Sandbox/SandboxLookout.h"
#include "game/boot/Sandbox/SandboxOrbSender.h"
#include "game/boot/Sandbox/SandboxPatrol.h"
#include "game/boot/Sandbox/SdkSandboxBootstrap.h"
#include "game/boot/Sandbox/SquadSandboxCandidateMaker.h"
#include "game/boot/Sandbox/SquadSandboxGate.h"
#include "game/boot/Sandbox/TutorialSandboxBootstrap.h"
#include "game/boot/Sandbox/WorldSandboxBootstrap.h"
#include "game/boot/SawmillBootstrap.h"
#include "game/boot/SquadChillUpgradeZoneBootstrap.h"
#include "game/boot/SquadUpgradeZoneBinder.h"
#include "game/characters/CharactersRegistration.h"
#include "game/combat/CombatRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/economy/EconomyRegistration.h"
#include "game/level/LevelRegistration.h"
#include "game/sdk/SdkRegistration.h"
#include "game/tools/ToolsRegistration.h"
#include "game/ui/UiRegistration.h"

namespace Quorvane::Boot
{

// A new component of a subsystem belongs in that subsystem's own registration, while a new boot or
// sandbox component needs both its header above and a line here. The registry is borrowed for the
// length of the call, and no reference to it is kept by this function.
void RegisterGameTypes(engine::ComponentRegistry& registry)
{
    Core::CoreRegistration::RegisterComponents(registry);
    Characters::CharactersRegistration::RegisterComponents(registry);
    Combat::CombatRegistration::RegisterComponents(registry);
    Economy::EconomyRegistration::RegisterComponents(registry);
    Level::LevelRegistration::RegisterComponents(registry);
    UI::UiRegistration::RegisterComponents(registry);
    // The SDK registration sits in Core's analytics namespace although its header is under
    // game/sdk, which is why it needs the longer qualifier.
    Core::AnalyticsAndAdvertisement::SdkRegistration::RegisterComponents(registry);
    Tools::ToolsRegistration::RegisterComponents(registry);
    // The type argument and the string are independent as far as the language is concerned, so the
    // compiler does not notice when they disagree. Here each string repeats its class name
    // exactly, for example GameBootstrap is registered as "GameBootstrap". Renaming a class
    // therefore leaves its string as it was, and changing the string means that content written
    // with the old name no longer matches.
    registry.Register<MainProjectBinder>("MainProjectBinder");
    registry.Register<GameBootstrap>("GameBootstrap");
    registry.Register<DefaultSceneLevelBinder>("DefaultSceneLevelBinder");
    registry.Register<DefaultSceneBootstrap>("DefaultSceneBootstrap");
    // The sandbox types are registered without any condition, side by side with the game's own
    // steps, so sandbox scenes and game scenes are served by the same list.
    registry.Register<SandboxLookout>("SandboxLookout");
    registry.Register<SquadSandboxCandidateMaker>("SquadSandboxCandidateMaker");
    registry.Register<SquadSandboxGate>("SquadSandboxGate");
    registry.Register<CharactersSandboxBootstrap>("CharactersSandboxBootstrap");
    registry.Register<SandboxHitter>("SandboxHitter");
    registry.Register<SandboxPatrol>("SandboxPatrol");
    registry.Register<CombatSandboxBootstrap>("CombatSandboxBootstrap");
    registry.Register<EconomySandboxBootstrap>("EconomySandboxBootstrap");
    registry.Register<WorldSandboxBootstrap>("WorldSandboxBootstrap");
    registry.Register<AiSandboxBootstrap>("AiSandboxBootstrap");
    registry.Register<TutorialSandboxBootstrap>("TutorialSandboxBootstrap");
    registry.Register<CutsceneSandboxTrigger>("CutsceneSandboxTrigger");
    registry.Register<EnvironmentSandboxDirector>("EnvironmentSandboxDirector");
    registry.Register<ClearSceneDataBootstrap>("ClearSceneDataBootstrap");
    registry.Register<ClearGameDataIfSawmillNotOpened>("ClearGameDataIfSawmillNotOpened");
    registry.Register<CombatSceneBootstrap>("CombatSceneBootstrap");
    registry.Register<CombatServicesBinder>("CombatServicesBinder");
    registry.Register<MainCityServicesBinder>("MainCityServicesBinder");
    registry.Register<SquadUpgradeZoneBinder>("SquadUpgradeZoneBinder");
    registry.Register<SquadChillUpgradeZoneBootstrap>("SquadChillUpgradeZoneBootstrap");
    registry.Register<SawmillBootstrap>("SawmillBootstrap");
    registry.Register<RaidBootstrap>("RaidBootstrap");
    registry.Register<IntroBootstrap>("IntroBootstrap");
    // The scene steps in this list take their designer-set references through Reflect, so
    // registering the type is only the first half of making one usable: each field also has to be
    // visited there under its own name.
    registry.Register<FisherHouseBootstrap>("FisherHouseBootstrap");
    registry.Register<MainCityBootstrap>("MainCityBootstrap");
    registry.Register<BossSandboxBootstrap>("BossSandboxBootstrap");
    registry.Register<SandboxCatapultTimer>("SandboxCatapultTimer");
    registry.Register<SandboxOrbSender>("SandboxOrbSender");
    // The SDK sandbox
    registry.Register<SdkSandboxBootstrap>("SdkSandboxBootstrap");
}

} // namespace Quorvane::Boot
