/*
 * Builds the autoplay roads through the intro's street and the main city's opening and registers
 * them by name. A road is a list of steps run in order, each relying on where the one before left
 * the hero and the scene. ToTheBridge is the start that the bridge road and the first run share;
 * the first run then goes on through the river into the city and ends with the city's opening
 * road, which can also run alone. The conditions written here look up their objects at each call
 * instead of keeping pointers, so a road can be built before its scenes are loaded and can span a
 * scene change.
 */
#include "game/tools/Autoplay/IntroAutoplays.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/CombatStuff/Projectile.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Intro/CalmCityCutscene.h"
#include "game/level/Intro/FakeIntroTarget.h"
#include "game/level/Intro/IntrudersCutscene.h"
#include "game/level/Intro/RedirectPlayerZone.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* Opening = "Opening";
constexpr const char* SpawnPoint = "Opening/SpawnPoint";
constexpr const char* StartFight = "Opening/StartFight";
constexpr const char* Bandit = "Opening/Bandit";
// The walk to the logs aims at the cart itself, while its end is read from the logs' step deeper
// in the same object.
constexpr const char* Cart = "Opening/Cart";
// The logs' step rides on the cart while the opening runs.
constexpr const char* TakeLogs = "Opening/Cart/Body/HoldPoint/TakeLogs";
constexpr const char* Canvas = "MainCanvas";
// The parent of the city's ordinary spawn points, one to a child; the opening has its own point
// above.
constexpr const char* CitySpawnPoints = "SpawnPoints";
// The missions the panel shows along the opening.
constexpr std::string_view InspectMission = "level/missions/MainCityInspectTerritory";
constexpr std::string_view FightMission = "level/missions/MainCityFightBandit";
constexpr std::string_view LogsMission = "level/missions/MainCityTakeLogs";
// How far from the spawn point the knocked-out hero may lie. [Units: wu]
constexpr float LyingRadius = 0.3f;

// Null while the object or its cut-scene is not found, so callers must check it before asking
// anything of it.
const Level::Cutscenes::MainCityIntroCutScene* TheOpening(AutoplayInput& input)
{
    return input.FindComponent<Level::Cutscenes::MainCityIntroCutScene>(Opening);
}

AutoplaySteps::Condition MissionShown(AutoplayInput& input, std::string_view mission)
{
    // The view is copied but not its text, so a mission's path must outlive the road, as the
    // constants above do. The input is held by reference and must outlive it too.
    return [&input, mission]
    {
        const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
        const UI::Missions::MissionDisplayUI* panel = canvas ? canvas->MissionsDisplay() : nullptr;
        const Progression::MissionData* shown = panel ? panel->CurrentMissionData() : nullptr;
        // The whole path is compared, so a renamed or moved mission makes the step time out rather
        // than match a similar one.
        return shown && shown->Path() == mission;
    };
}

bool BanditDown(AutoplayInput& input)
{
    const auto* bandit = input.FindComponent<Characters::Character>(Bandit);
    // A bandit who is not found counts as not beaten, so the fight cannot pass merely because he
    // is missing.
    return bandit && !bandit->Health().IsAlive();
}

bool IntroFinishedSaved()
{
    auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    // A key that was never written reads as false, that is, as an intro not yet finished.
    return saves && saves->GlobalScope().GetBool(Level::Cutscenes::MainCityIntroCutScene::INTRO_FINISHED_KEY, false);
}

std::vector<AutoplayStep> MainCityOpeningRoad(AutoplayInput& input)
{
    // The closing wait is added here and not in MainCityOpening, whose own list ends at the moment
    // the logs are taken.
    std::vector<AutoplayStep> road = IntroAutoplays::MainCityOpening(input);
    // The logs' flight into the inventory ends before the game quits and saves.
    road.push_back(AutoplaySteps::WaitFor("let-the-logs-land", 1.0f));
    return road;
}
} // namespace

std::vector<AutoplayStep> IntroAutoplays::MainCityOpening(AutoplayInput& input)
{
    // The steps follow the order in which the panel asks for things: look around, fight, take the
    // logs. The short waits between the walks check that each mission appears before the hero acts
    // on it.
    return {
        AutoplaySteps::WaitForScene(input, MainCitySceneName, 10.0f),
        AutoplaySteps::WaitUntil(
            "knocked-out-at-the-spawn-point",
            [&input]
            {
                const Level::Cutscenes::MainCityIntroCutScene* opening = TheOpening(input);
                const engine::GameObject* spawn = input.Find(SpawnPoint);
                // Both halves count: the input is held and the hero lies within 0.3 wu of the
                // point. Held input alone would also pass with him lying somewhere else.
                return opening && spawn && opening->BlocksInput() &&
                       input.HeroDistanceTo(spawn->GetTransform().Position()) <= LyingRadius;
            },
            0.5f),
        // Knocked out 2 s, then 1 s getting up.
        AutoplaySteps::WaitUntil(
            "up",
            [&input]
            {
                const Level::Cutscenes::MainCityIntroCutScene* opening = TheOpening(input);
                // A cut-scene that is not found is not taken for one that has ended. The 4 s limit
                // leaves 1 s over the 3 s he needs.
                return opening && !opening->BlocksInput();
            },
            4.0f),
        AutoplaySteps::WaitUntil("look-around-asked-for", MissionShown(input, InspectMission), 0.5f),
        AutoplaySteps::WalkTo(input, "into-the-fight-trigger", AutoplaySteps::PositionOf(input, StartFight), 20.0f,
                              MissionShown(input, FightMission)),
        AutoplaySteps::WalkTo(
            input, "beat-the-bandit",
            [&input]
            {
                // A source rather than a fixed point, because the bandit can move. The origin only
                // fills in when he is not found; the step still ends by BanditDown.
                const engine::GameObject* bandit = input.Find(Bandit);
                return bandit ? bandit->GetTransform().Position() : engine::Vector3{0.0f};
            },
            60.0f, [&input] { return BanditDown(input); }),
        AutoplaySteps::WaitUntil("the-logs-asked-for", MissionShown(input, LogsMission), 1.0f),
        AutoplaySteps::WalkTo(input, "take-the-logs", AutoplaySteps::PositionOf(input, Cart), 20.0f,
                              [&input]
                              {
                                  const auto* step = input.FindComponent<Level::Progression::ProgressTarget>(TakeLogs);
                                  // Waits for the save flag as well as the opened step, so the
                                  // road does not move on with the logs taken and the finished
                                  // intro still unrecorded.
                                  return step && step->IsOpened() && IntroFinishedSaved();
                              }),
    };
}

namespace
{
// The intro's objects by their paths of names.
constexpr const char* IntroObject = "Intro";
constexpr const char* CalmCity = "CalmCity";
constexpr const char* SideStreetReturn = "CalmCity/SideStreetReturn";
constexpr const char* Intruders = "Intruders";
constexpr const char* Gates = "Gates";
constexpr const char* SideGateRubble = "SideGateBlock/Rubble";
constexpr const char* BridgeBlock = "BridgeBlock";
constexpr const char* MainCamera = "Main Camera";
// The rig's camera that looks down the bridge.
constexpr std::string_view BridgeCamera = "Bridge";
// The hero's own squad, which the freed soldiers join.
constexpr const char* PlayerSquad = "Combat";
// In the order they are freed: the first joins after Squad1 has fallen, the second after Squad2.
constexpr const char* Soldiers[] = {"Soldier1", "Soldier2"};
// How near the wall's return point the turned-back hero stands. [Units: wu]
constexpr float TurnedBackRadius = 0.6f;
// The wall gives the stick back this long after the hero has left it, and a little more. [Units: s]
constexpr float InputBackTime = 0.8f;
// These lists live as long as the program, so a condition that refers to them stays valid for the
// whole road.
const std::vector<const char*> Squad1{"Enemy1A", "Enemy1B"};
const std::vector<const char*> Squad2{"Enemy2A", "Enemy2B", "Enemy2C"};
// The street's points the hero walks through, each inside its trigger or just past it.
constexpr engine::Vector3 PastTheFakeTarget{0.0f, 0.0f, 3.5f};
// The street runs along z, and the main way's points rise from 3.5 to 106.5; only the corner and
// the side street leave x = 0. The walks take the points in this order, so a new one belongs
// between its neighbours.
constexpr engine::Vector3 ByTheMarket{0.0f, 0.0f, 7.0f};
constexpr engine::Vector3 ByTheCorner{1.5f, 0.0f, 13.0f};
// Into the side street, past its invisible wall, which turns the hero back to the main one.
constexpr engine::Vector3 IntoTheSideStreet{9.0f, 0.0f, 15.0f};
constexpr engine::Vector3 AmongTheIntruders{0.0f, 0.0f, 27.5f};
constexpr engine::Vector3 IntoTheRain{0.0f, 0.0f, 31.0f};
constexpr engine::Vector3 UnderTheFarFlight{0.0f, 0.0f, 33.5f};
constexpr engine::Vector3 PastTheGates{0.0f, 0.0f, 41.5f};
constexpr engine::Vector3 BySideGate{0.0f, 0.0f, 43.5f};
constexpr engine::Vector3 AtTheFirstSquad{0.0f, 0.0f, 48.5f};
constexpr engine::Vector3 AtTheSecondSquad{0.0f, 0.0f, 65.5f};
constexpr engine::Vector3 OntoTheBridge{0.0f, 0.0f, 92.0f};
constexpr engine::Vector3 UnderTheSecondFlight{0.0f, 0.0f, 97.5f};
constexpr engine::Vector3 IntoTheStrike{0.0f, 0.0f, 106.5f};
// The seed of the roads' random draws (the catapults' delays, the pieces' flights), so that each run plays alike.
constexpr std::uint32_t RoadSeed = 7;

AutoplaySteps::PointSource At(engine::Vector3 point)
{
    // The point is captured by copy, so the source does not depend on the caller's variable.
    return [point] { return point; };
}

// Every one of the squad has fallen.
AutoplaySteps::Condition Fallen(AutoplayInput& input, const std::vector<const char*>& squad)
{
    // Built on the same FirstAlive that gives the fights their targets, so a fight is over exactly
    // when there is no target left to choose.
    return [foe = AutoplaySteps::FirstAlive(input, squad)] { return foe() == nullptr; };
}

template <class T> const T* Piece(AutoplayInput& input)
{
    // The bridge strike, the hero's flight, the captured city and the intro's end are all looked
    // up as components of this one object.
    return input.FindComponent<T>(IntroObject);
}

bool Active(AutoplayInput& input, const char* path)
{
    const engine::GameObject* found = input.Find(path);
    // An object under an inactive parent counts as inactive even if it is itself switched on, and
    // a missing one is simply not active.
    return found && found->ActiveInHierarchy();
}

// The freed soldier has joined the hero's squad.
AutoplaySteps::Condition Joined(AutoplayInput& input, const char* soldier)
{
    return [&input, soldier]
    {
        const auto* squad = input.FindComponent<Combat::CombatSquad>(PlayerSquad);
        const auto* ai = input.FindComponent<AI::Combat::CombatAI>(soldier);
        if (!squad || !ai)
            return false;
        // The soldier is recognised by his AI component's address, not by name, so another soldier
        // in the squad cannot be taken for him.
        for (const engine::Ref<AI::Combat::CombatAI>& member : squad->Soldiers())
            if (member.Get() == ai)
                return true;
        return false;
    };
}

bool GatesClosed(AutoplayInput& input)
{
    const auto* gates = input.FindComponent<Environment::Raid::RaidGates>(Gates);
    // A gate without a door, or no gate at all, is not taken for a closed one.
    return gates && gates->Door() && !gates->Door()->Opened();
}

// A catapult's fireball is in the air.
bool FireballFlies(AutoplayInput& input)
{
    // Looked up by type instead of by path; with no projectile in the scene, none is flying.
    const auto* projectile = input.FindInScene<Environment::Projectiles::Projectile>();
    return projectile && projectile->IsFlying();
}

// Seeds the draws, then walks the street from the calm city through both squads onto the bridge.
std::vector<AutoplayStep> ToTheBridge(AutoplayInput& input)
{
    AutoplayStep start = AutoplaySteps::WaitForScene(input, IntroAutoplays::SceneName, 20.0f);
    // Seeded when the step begins and not when the list is built, so draws made in between do not
    // shift the sequence. Runs play alike only while the draws come in the same order, so a new
    // draw along the street can change everything after it.
    start.Begin = [] { engine::Random::InitState(RoadSeed); };
    return {
        std::move(start),
        AutoplaySteps::WalkTo(input, "past-the-fake-target", At(PastTheFakeTarget), 10.0f,
                              [&input]
                              {
                                  const auto* target = input.FindComponent<Level::Intro::FakeIntroTarget>(CalmCity);
                                  // Asks the target itself, which proves that its trigger fired
                                  // and not just that the hero came near.
                                  return target && target->Activated();
                              }),
        AutoplaySteps::WalkTo(input, "by-the-market", At(ByTheMarket), 10.0f),
        AutoplaySteps::WalkTo(input, "by-the-corner", At(ByTheCorner), 10.0f),
        AutoplaySteps::WalkTo(input, "into-the-side-street", At(IntoTheSideStreet), 10.0f,
                              [&input]
                              {
                                  const auto* wall = input.FindComponent<Level::Intro::RedirectPlayerZone>(CalmCity);
                                  // The wall's dialog being used up serves as the sign that it has
                                  // caught the hero. From then on the wall moves him, so the next
                                  // step only waits.
                                  return wall && !wall->CanSayDialog();
                              }),
        AutoplaySteps::WaitUntil(
            "turned-back",
            [&input]
            {
                const engine::GameObject* back = input.Find(SideStreetReturn);
                // Nobody steers here: the hero must come within 0.6 wu of the return point by the
                // wall's doing. The pause after it is needed because the next walk requires the
                // stick, which the wall still holds for a moment.
                return back && input.HeroDistanceTo(back->GetTransform().Position()) <= TurnedBackRadius;
            },
            5.0f),
        AutoplaySteps::WaitFor("the-stick-given-back", InputBackTime),
        AutoplaySteps::WalkTo(input, "among-the-intruders", At(AmongTheIntruders), 15.0f,
                              [&input]
                              {
                                  const auto* intruders =
                                      input.FindComponent<Level::Intro::IntrudersCutscene>(Intruders);
                                  const auto* calm = input.FindComponent<Level::Intro::CalmCityCutscene>(CalmCity);
                                  // Two separate cut-scenes must both be under way, the intruders'
                                  // own and the panic in the calm city; either one alone does not
                                  // end the walk.
                                  return intruders && intruders->Started() && calm && calm->PanicStarted();
                              }),
        AutoplaySteps::WalkTo(input, "into-the-rain", At(IntoTheRain), 10.0f,
                              [&input]
                              {
                                  const auto* intruders =
                                      input.FindComponent<Level::Intro::IntrudersCutscene>(Intruders);
                                  return intruders && intruders->RainStarted();
                              }),
        AutoplaySteps::WalkTo(input, "under-the-far-flight", At(UnderTheFarFlight), 10.0f),
        AutoplaySteps::WalkTo(input, "past-the-gates", At(PastTheGates), 15.0f,
                              [&input] { return GatesClosed(input); }),
        AutoplaySteps::WalkTo(input, "by-the-side-gate", At(BySideGate), 10.0f),
        AutoplaySteps::WaitUntil(
            "the-side-gate-blocked", [&input] { return Active(input, SideGateRubble); }, 5.0f),
        AutoplaySteps::WalkTo(input, "at-the-first-squad", At(AtTheFirstSquad), 10.0f),
        AutoplaySteps::Fight(input, "fight-the-first-squad", AutoplaySteps::FirstAlive(input, Squad1), 60.0f,
                             Fallen(input, Squad1)),
        AutoplaySteps::WaitUntil("the-first-soldier-joins", Joined(input, Soldiers[0]), 5.0f),
        AutoplaySteps::WalkTo(input, "at-the-second-squad", At(AtTheSecondSquad), 20.0f),
        AutoplaySteps::Fight(input, "fight-the-second-squad", AutoplaySteps::FirstAlive(input, Squad2), 90.0f,
                             Fallen(input, Squad2)),
        AutoplaySteps::WaitUntil("the-second-soldier-joins", Joined(input, Soldiers[1]), 5.0f),
        AutoplaySteps::WalkTo(input, "onto-the-bridge", At(OntoTheBridge), 30.0f,
                              [&input] { return Active(input, BridgeBlock); }),
    };
}

// The intro's end loads the city 5 s after the captured city shows, behind the scene changer's fade.
AutoplayStep TheCityLoads(AutoplayInput& input)
{
    AutoplayStep step = AutoplaySteps::WaitForScene(input, IntroAutoplays::MainCitySceneName, 20.0f);
    // Replaces the name the scene wait came with, so a time-out here can be told from the wait at
    // the start of the opening's road.
    step.Name = "the-city-loads";
    return step;
}

std::vector<AutoplayStep> IntroBridge(AutoplayInput& input)
{
    // The shared road ends once the bridge is blocked behind the hero, so the camera check starts
    // with him already on it.
    std::vector<AutoplayStep> road = ToTheBridge(input);
    // The camera swings round to look down the bridge in 3 s.
    road.push_back(AutoplaySteps::WaitUntil(
        "the-forward-camera",
        [&input]
        {
            const auto* brain = input.FindComponent<engine::CameraBrain>(MainCamera);
            const engine::VirtualCamera* live = brain ? brain->ActiveVirtualCamera().Get() : nullptr;
            // The bridge camera can already be the active one while the view is still swinging, so
            // the blend must be over too. The 5 s limit leaves 2 s over the 3 s swing.
            return live && live->GetGameObject().Name() == BridgeCamera && !brain->IsBlending();
        },
        5.0f));
    road.push_back(AutoplaySteps::WaitUntil(
        "a-fireball-flies", [&input] { return FireballFlies(input); }, 5.0f));
    return road;
}

std::vector<AutoplayStep> FirstRun(AutoplayInput& input)
{
    using Level::Cutscenes::CapturedCityCutscene;
    using Level::Cutscenes::DragonHitBridgeCutscene;
    using Level::Cutscenes::IntroEnd;
    using Level::Cutscenes::PlayerFlyingCutscene;
    // The street, the strike on the bridge, the river, the captured city, the load and the city's
    // opening make one list, so a failure early on leaves the later steps without the scene they
    // expect.
    std::vector<AutoplayStep> road = ToTheBridge(input);
    std::vector<AutoplayStep> rest{
        AutoplaySteps::WalkTo(input, "under-the-second-flight", At(UnderTheSecondFlight), 10.0f),
        AutoplaySteps::WalkTo(input, "into-the-strike", At(IntoTheStrike), 15.0f,
                              [&input]
                              {
                                  const auto* strike = Piece<DragonHitBridgeCutscene>(input);
                                  // Being struck and the bridge breaking are two states of the
                                  // same cut-scene. They are checked in two steps, so the log
                                  // shows which of them did not come.
                                  return strike && strike->IsStruck();
                              }),
        AutoplaySteps::WaitUntil(
            "the-bridge-breaks",
            [&input]
            {
                const auto* strike = Piece<DragonHitBridgeCutscene>(input);
                return strike && strike->IsBridgeDestroyed();
            },
            2.0f),
        AutoplaySteps::WaitUntil(
            "into-the-river",
            [&input]
            {
                const auto* flight = Piece<PlayerFlyingCutscene>(input);
                return flight && flight->IsSwimming();
            },
            5.0f),
        AutoplaySteps::WaitUntil(
            "the-captured-city",
            [&input]
            {
                const auto* city = Piece<CapturedCityCutscene>(input);
                const auto* end = Piece<IntroEnd>(input);
                // The swimming is asked of the captured city's piece and not of the flight's, so
                // the river of the step before cannot satisfy it. The changed view must hold as
                // well.
                return city && end && end->ViewChanged() && city->IsCutsceneStarted() && city->IsPlayerSwimming();
            },
            10.0f),
        TheCityLoads(input),
    };
    // Moves the steps instead of copying their names and functions; `rest` is not used after this.
    road.insert(road.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    // The city over the fresh folder plays its opening, as it does for a player.
    std::vector<AutoplayStep> opening = MainCityOpeningRoad(input);
    // The opening's road starts with its own wait for the city, which is met at once here. A long
    // step put before it would use up the time the hero lies knocked out, and the check for that
    // would then find him standing.
    road.insert(road.end(), std::make_move_iterator(opening.begin()), std::make_move_iterator(opening.end()));
    return road;
}
// Boot over a folder "first-run" has run in: the city at once, its opening done with, the hero up at a spawn point.
std::vector<AutoplayStep> FirstRunAgain(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, IntroAutoplays::MainCitySceneName, 20.0f),
        AutoplaySteps::WaitUntil(
            "the-opening-done-with",
            [&input]
            {
                const engine::GameObject* opening = input.Find(Opening);
                const Level::Cutscenes::MainCityIntroCutScene* cutscene = TheOpening(input);
                // The opening's object must be present and switched off. Here a cut-scene that is
                // not found counts as done with, the reverse of the opening's own road, where it
                // counts as not yet ready.
                return opening && !opening->ActiveSelf() && (!cutscene || !cutscene->BlocksInput());
            },
            0.5f),
        AutoplaySteps::WaitUntil(
            "the-hero-at-a-spawn-point",
            [&input]
            {
                const engine::GameObject* points = input.Find(CitySpawnPoints);
                if (!points)
                    return false;
                const engine::Transform& parent = points->GetTransform();
                // Any of the children will do, as the road does not fix which point the hero gets.
                // He must be within 0.3 wu of it, and a parent without children gives false.
                for (int i = 0; i < parent.ChildCount(); ++i)
                    if (input.HeroDistanceTo(parent.GetChild(i)->Position()) <= LyingRadius)
                        return true;
                return false;
            },
            0.5f),
    };
}

// The city's opening as a player reaches it: started in the city it is played at once; started from the boot over a
// fresh folder the boot sends him into the intro, which he plays through to the city first.
std::vector<AutoplayStep> MainCityOpeningAsStarted(AutoplayInput& input)
{
    // Decided while the list is built, not while it runs, so the scene the game was started in
    // must already be the active one by then.
    if (engine::Engine::Current().Scenes().ActiveSceneName() == IntroAutoplays::MainCitySceneName)
        return MainCityOpeningRoad(input);
    return FirstRun(input);
}
} // namespace

void IntroAutoplays::AddTo(AutoplayRegistry& registry)
{
    // The builders are registered and not finished lists, so nothing of a scene is touched here.
    // Started outside the city, this road has the same steps as the first run.
    registry.Add("main-city-opening", MainCityOpeningAsStarted);
    registry.Add("first-run", FirstRun);
    registry.Add("intro-bridge", IntroBridge);
    registry.Add("first-run-again", FirstRunAgain);
}

} // namespace Quorvane::Tools::Autoplay
