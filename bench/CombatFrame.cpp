// One frame of a fight: 50 blue swordsmen against 50 bare-handed red fighters from content, in facing ranks and
// immortal (every health's damage factor is 0, so each swing still runs the whole hit path: the cone check, the
// damage and bump calls, the slash particles and the hit flash), against the same 100 characters with their
// combat and feedback stripped and their detector spheres kept as bare triggers, so that physics is equal, which
// replay the fight's recorded motion: each frame every stripped character is put where the fighter stood, given
// its velocity in the crowd, and its animator is sent into the states and cross-fades the fighter's went through,
// so that the baseline walks, pushes and animates as the fight did and only the fighting is left to measure; it
// stands under the fight's camera, so that its renderers are culled as the fighters' are. The
// two scenes load in turn in one engine; each is warmed up after its load and then timed, over several rounds;
// the ratio of the minima is the figure, the ratio of the medians is kept beside it.
//
// Beside it, one frame of the fighters' AI: the same 50 against 50, immortal, each steered by its CombatAI, in two
// leaderless squads that start apart in a 60 x 60 arena that is both squads' fight bounds (the AI sandbox's
// services, start and fighters), against the same 100 stripped alike, walked by a plain loop to random points of
// the arena every 1 to 2 s, so that both sides walk the crowd.

#include "AiSandboxArena.h"
#include "BenchRatio.h"
#include "RandomWalks.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/SceneChanger/GlobalGameData.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using Json = nlohmann::json;
using Quorvane::Characters::Character;

constexpr int PerRank = 50;
constexpr float Spacing = 1.5f;  // between neighbours of a rank [Units: wu]
constexpr float RankGap = 1.6f;  // between the ranks, within every weapon's reach [Units: wu]
constexpr int WarmUpFrames = 90; // swords drawn, first swings under way
constexpr int TimedFrames = 240;
constexpr int Rounds = 7;
// The AI case: two blocks of 10 x 5, 8 apart at their fronts, in the middle of the arena. [Units: wu]
constexpr int PerRow = 10;
constexpr float ArenaSize = 60.0f;
constexpr float SquadsApart = 8.0f;
constexpr float DetectorRadius = 12.0f; // as the AI sandbox's fighters, which see across the gap
constexpr int AiWarmUpFrames = 180;     // the squads met, the first targets taken
constexpr int RecordedLayers = 4;

// Where a fighter stood after a frame and what its animator played, for the replay.
struct Pose
{
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 velocity{0.0f};
    struct Layer
    {
        int state = 0;
        float time = 0.0f;
        int next = 0; // the state a cross-fade goes to, 0 without one
        float fade = 0.0f;
    };
    std::array<Layer, RecordedLayers> layers{};
};

using Frame = std::vector<Pose>; // one a fighter, in the order of the replaying characters

Json ReadContent(const std::string& file)
{
    std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/" + file);
    if (!in)
        throw std::runtime_error("CombatFrame: cannot read content/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// A copy of the tree whose ids and local references carry the suffix, so that many copies share one scene file.
void Suffix(Json& node, const std::string& suffix)
{
    if (node.is_object())
    {
        if (auto id = node.find("id"); id != node.end() && id->is_string())
            *id = id->get<std::string>() + suffix;
        if (auto ref = node.find("ref"); ref != node.end() && ref->is_string() && node.size() == 1)
            *ref = ref->get<std::string>() + suffix;
        for (auto& [key, value] : node.items())
            if (key != "id" && key != "ref")
                Suffix(value, suffix);
    }
    else if (node.is_array())
        for (Json& item : node)
            Suffix(item, suffix);
}

// The fighter without what fights: its combat, AI and feedback go, the detector keeps its trigger sphere.
void Strip(Json& node)
{
    static const std::set<std::string> fighting{"CharacterCombat", "CombatAI", "CombatStunVisual",
                                                "CombatVisualAndSound", "CombatTargetTrigger"};
    if (auto components = node.find("components"); components != node.end())
    {
        Json kept = Json::array();
        for (Json& component : *components)
        {
            if (fighting.count(component.at("type").get<std::string>()))
                continue;
            if (component.at("type") == "Character")
                component["fields"].erase("_combat");
            kept.push_back(component);
        }
        *components = kept;
    }
    if (auto children = node.find("children"); children != node.end())
        for (Json& child : *children)
            Strip(child);
}

Json Fighter(const Json& prefab, const std::string& name, bool blue, int index, bool fighting)
{
    Json fighter = prefab;
    if (!fighting)
        Strip(fighter);
    fighter["name"] = name;
    Suffix(fighter, "_" + name);
    const float x = (static_cast<float>(index) - (PerRank - 1) * 0.5f) * Spacing;
    fighter["transform"] = {{"position", {x, 0.0f, blue ? 0.0f : RankGap}},
                            {"rotation", {0.0f, blue ? 0.0f : 180.0f, 0.0f}}};
    if (!blue)
        fighter["components"][0]["fields"]["_team"] = {{"asset", "characters/teams/Enemy"}};
    return fighter;
}

// The roots a sandbox starts through, as every gameplay scene does: the locators, the default and combat steps
// over their level objects, the camera rig under the sandbox's own view, and the hero standing aside.
bool IsSceneStart(const std::string& name)
{
    static const std::set<std::string> roots = {
        "SceneStarter", "Arrows",     "ProjectServices",       "LevelServices", "Level", "Main Camera", "CameraRig",
        "SandboxView",  "MainCanvas", "HighlighterLookTarget", "SpawnPoints",   "Hero",  "HeroCombat",  "HeroStand",
        "PlayerSquad",  "Sun"};
    return roots.count(name) > 0;
}

// The sandbox's services, start, sun and ground around the ranks; the fighting scene has the start that gives each blue
// his sword from the pool, the stripped one only the ground and the camera's view.
std::string SceneText(bool fighting)
{
    const Json sandbox = ReadContent("scenes/CombatSandbox.json");
    const Json prefab = ReadContent("prefabs/Combat/Fighter.json");
    Json objects = Json::array();
    for (const Json& object : sandbox.at("objects"))
    {
        const std::string name = object.at("name");
        if (name == "Ground")
        {
            Json ground = object;
            ground["transform"]["scale"] = {9.0f, 1.0f, 2.0f}; // 90 x 20 wu
            objects.push_back(ground);
        }
        else if (fighting && (name == "Combat" || IsSceneStart(name)))
            objects.push_back(object);
        else if (name == "Main Camera")
        {
            // The view alone, where the fight's camera stands, so that both scenes cull the same renderers.
            Json camera = object;
            Json kept = Json::array();
            for (const Json& component : object.at("components"))
                if (component.at("type") == "Camera")
                    kept.push_back(component);
            camera["components"] = kept;
            objects.push_back(camera);
        }
    }
    Json characters = Json::array();
    if (fighting)
        characters.push_back({{"ref", "hero"}});
    Json swordsmen = Json::array();
    for (int i = 0; i < PerRank; ++i)
        for (bool blue : {true, false})
        {
            const std::string name = std::string(blue ? "Blue" : "Red") + std::to_string(i);
            Json fighter = Fighter(prefab, name, blue, i, fighting);
            characters.push_back({{"ref", fighter["id"]}});
            if (blue)
                swordsmen.push_back({{"ref", fighter["id"]}});
            objects.push_back(fighter);
        }
    for (Json& object : objects)
        if (object.at("name") == "Combat")
            for (Json& component : object.at("components"))
            {
                if (component.at("type") == "LevelCharacters")
                    component["fields"]["_allCharacters"] = characters;
                if (component.at("type") == "CombatSandboxBootstrap")
                    component["fields"]["_swordsmen"] = swordsmen;
            }
    return Json{{"objects", objects}}.dump();
}

// A fighter of the AI case at its place in its squad's block, steered by its CombatAI (or stripped, for the walk).
Json AiFighter(const Json& prefab, const std::string& name, bool blue, int index, bool fighting)
{
    Json fighter = prefab;
    if (fighting)
        fighter["components"][0]["fields"]["_characterAI"] = {{"ref", "combatAI"}};
    else
        Strip(fighter);
    fighter["name"] = name;
    Suffix(fighter, "_" + name);
    const float x = (static_cast<float>(index % PerRow) - (PerRow - 1) * 0.5f) * Spacing;
    const float depth = SquadsApart * 0.5f + static_cast<float>(index / PerRow) * Spacing;
    fighter["transform"] = {{"position", {x, 0.0f, blue ? -depth : depth}},
                            {"rotation", {0.0f, blue ? 0.0f : 180.0f, 0.0f}}};
    if (!blue)
        fighter["components"][0]["fields"]["_team"] = {{"asset", "characters/teams/Enemy"}};
    // The detector sphere, wherever it sits in the tree.
    std::function<void(Json&)> widen = [&widen](Json& node)
    {
        if (auto components = node.find("components"); components != node.end())
            for (Json& component : *components)
                if (component.at("type") == "SphereCollider" && component["fields"].value("_isTrigger", false))
                    component["fields"]["_radius"] = DetectorRadius;
        if (auto children = node.find("children"); children != node.end())
            for (Json& child : *children)
                widen(child);
    };
    widen(fighter);
    return fighter;
}

// The AI sandbox's services, start, rest points and bounds over a 60 x 60 arena with two leaderless squads of 50;
// the walking scene has only the arena and the stripped characters.
std::string AiSceneText(bool fighting)
{
    const Json sandbox = ReadContent("scenes/AiSandbox.json");
    const Json prefab = ReadContent("prefabs/Combat/Fighter.json");
    Json objects = Json::array();
    for (const Json& object : sandbox.at("objects"))
    {
        const std::string name = object.at("name");
        if (name == "Arena")
        {
            Json ground = object;
            ground["transform"]["scale"] = {ArenaSize / 10.0f, 1.0f, ArenaSize / 10.0f};
            objects.push_back(ground);
        }
        else if (fighting && name == "ArenaBounds")
        {
            Json bounds = object;
            bounds["components"][0]["fields"]["_workBoundsSize"] = {ArenaSize, 4.0f, ArenaSize};
            objects.push_back(bounds);
        }
        else if (fighting && (name == "Characters" || name == "RestPoints" || IsSceneStart(name)))
            objects.push_back(object);
    }
    for (Json& object : objects)
        QuorvaneBench::LeaveOutTheYardsStep(object);
    Json characters = Json::array();
    if (fighting)
        characters.push_back({{"ref", "hero"}});
    Json swordsmen = Json::array();
    Json blueSoldiers = Json::array();
    Json redSoldiers = Json::array();
    for (int i = 0; i < PerRank; ++i)
        for (bool blue : {true, false})
        {
            const std::string name = std::string(blue ? "Blue" : "Red") + std::to_string(i);
            Json fighter = AiFighter(prefab, name, blue, i, fighting);
            const Json ref = {{"ref", fighter["id"]}};
            characters.push_back(ref);
            (blue ? blueSoldiers : redSoldiers).push_back(ref);
            if (blue)
                swordsmen.push_back(ref);
            objects.push_back(fighter);
        }
    if (fighting)
    {
        for (Json& object : objects)
            if (object.at("name") == "Characters")
                for (Json& component : object.at("components"))
                {
                    if (component.at("type") == "LevelCharacters")
                        component["fields"]["_allCharacters"] = characters;
                    if (component.at("type") == "AiSandboxBootstrap")
                    {
                        component["fields"]["_swordsmen"] = swordsmen;
                        component["fields"].erase("_ledSquad");
                        component["fields"].erase("_squadLeader");
                    }
                }
        // The fight has no jobs: an empty job registry stands in for the sandbox's yard.
        objects.push_back(
            {{"name", "WorldJobs"}, {"components", {{{"type", "LevelWorldJobs"}, {"id", "levelWorldJobs"}}}}});
        for (bool blue : {true, false})
            objects.push_back({{"name", blue ? "BlueSquad" : "RedSquad"},
                               {"components",
                                {{{"type", "CombatSquad"},
                                  {"fields",
                                   {{"_soldiers", blue ? blueSoldiers : redSoldiers},
                                    {"_fightBounds", Json::array({{{"ref", "arenaBounds"}}})}}}}}}});
    }
    return Json{{"objects", objects}}.dump();
}

struct CombatScenes
{
    CombatScenes()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        RegisterEngineTypes(engine->Components());
        Quorvane::Boot::RegisterGameTypes(engine->Components());
        engine.MountContent(QUORVANE_CONTENT_DIR);
        engine->AddModule<PhysicsWorld>(PhysicsSettings::FromProject(engine->Project()));
        engine->AddModule<NavigationWorld>(NavMeshSettings::FromProject(engine->Project()));
        // The scenes start as the game's do: the hero's input and the camera rig need their modules.
        engine->AddModule<engine::InputSystem>(engine::InputSettings::FromProject(engine->Project()));
        engine->AddModule<engine::CameraSystem>();
        engine->AddModule<TweenManager>();
        engine->AddModule<AnimationSystem>();
        engine->AddModule<AudioSystem>(std::make_unique<NullAudioBackend>());
        engine->AddModule<RenderSystem>();
        UiSettings ui;
        ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
        engine->AddModule<UiSystem>(ui);
        for (bool fighting : {true, false})
        {
            const std::string name = fighting ? "Fight" : "Stripped";
            engine->Scenes().RegisterScene(name, [text = SceneText(fighting), name](Scene& scene)
                                           { SceneReader::ReadScene(text, "bench/" + name + ".json", scene); });
            const std::string ai = fighting ? "AiFight" : "AiWalk";
            engine->Scenes().RegisterScene(ai, [text = AiSceneText(fighting), ai](Scene& scene)
                                           { SceneReader::ReadScene(text, "bench/" + ai + ".json", scene); });
        }
    }
    ~CombatScenes()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine->Scenes().UnloadAll();
    }

    // Loads the scene as a scene change would (the old one torn down as unloading), wires the stripped
    // characters by hand, makes everyone immortal and warms up. Returns how many fighters are fighting.
    int Load(const std::string& scene, int warmUpFrames = WarmUpFrames)
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine.LoadScene(scene);
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        walking = scene == "AiWalk";
        characters.clear();
        for (GameObject* root : engine->Scenes().ActiveScene()->RootGameObjects())
            if (Character* character = root->GetComponent<Character>())
                characters.push_back(character);
        for (Character* character : characters)
        {
            if (!character->IsConstructed())
                character->Construct({}, {}, {}, {});
            character->Initialize();
            character->Health().DamageMultiplier().AddMultiplier(this, 0.0f);
        }
        walkTimers.assign(characters.size(), 0.0f);
        replayed = 0;
        agents.clear();
        animators.clear();
        for (Character* character : characters)
        {
            agents.push_back(character->GetGameObject().GetComponent<NavMeshAgent>());
            animators.push_back(character->Visual() ? character->Visual()->Animator() : nullptr);
        }
        StepFrames(warmUpFrames);
        int inFight = 0;
        for (const Character* character : characters)
            if (const Quorvane::Combat::CharacterCombat* combat = character->Combat())
                inFight += combat->HasEnemiesNearBy() ? 1 : 0;
        return inFight;
    }

    // Seconds a frame over the timed frames.
    double TimeFrames()
    {
        const auto start = std::chrono::steady_clock::now();
        StepFrames(TimedFrames);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / TimedFrames;
    }

    // The fight from its load through the warm-up and the timed frames: each fighter's pose after each frame,
    // in the order of the stripped scene's characters (matched by name).
    void Record(const std::string& fightScene, const std::string& replayScene)
    {
        Load(replayScene, 0);
        std::vector<std::string> order;
        for (const Character* character : characters)
            order.push_back(character->GetGameObject().Name());
        Load(fightScene, 0);
        std::map<std::string, Character*> byName;
        for (Character* character : characters)
            byName[character->GetGameObject().Name()] = character;
        std::vector<Character*> fighters;
        for (const std::string& name : order)
            fighters.push_back(byName.at(name));
        motion.clear();
        for (int frame = 0; frame < WarmUpFrames + TimedFrames; ++frame)
        {
            engine.Step();
            Frame& poses = motion.emplace_back(fighters.size());
            for (std::size_t i = 0; i < fighters.size(); ++i)
                Capture(*fighters[i], poses[i]);
        }
    }

    static void Capture(const Character& fighter, Pose& pose)
    {
        const Transform& transform = fighter.GetTransform();
        pose.position = transform.Position();
        pose.rotation = transform.Rotation();
        if (const NavMeshAgent* agent = fighter.GetGameObject().GetComponent<NavMeshAgent>())
            pose.velocity = agent->Velocity();
        const Animator* animator = fighter.Visual() ? fighter.Visual()->Animator() : nullptr;
        for (int l = 0; animator && l < std::min(animator->LayerCount(), RecordedLayers); ++l)
        {
            Pose::Layer& layer = pose.layers[static_cast<std::size_t>(l)];
            const AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(l);
            layer.state = now.shortNameHash;
            layer.time = now.normalizedTime;
            if (animator->IsInTransition(l))
            {
                layer.next = animator->GetNextAnimatorStateInfo(l).shortNameHash;
                layer.fade = animator->GetAnimatorTransitionInfo(l).duration;
            }
        }
    }

    // Puts a stripped character where the fighter stood, with its velocity, and sends its animator where the
    // fighter's went: a cross-fade as it began, a state it jumped to.
    static void Apply(Character& character, NavMeshAgent* agent, Animator* animator, const Pose& pose)
    {
        character.GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
        if (agent)
            agent->SetVelocity(pose.velocity);
        for (int l = 0; animator && l < std::min(animator->LayerCount(), RecordedLayers); ++l)
        {
            const Pose::Layer& layer = pose.layers[static_cast<std::size_t>(l)];
            if (layer.next != 0)
            {
                if (!animator->IsInTransition(l) || animator->GetNextAnimatorStateInfo(l).shortNameHash != layer.next)
                    animator->CrossFadeInFixedTime(layer.next, layer.fade, l, 0.0f);
            }
            else if (layer.state != 0 && (animator->IsInTransition(l) ||
                                          animator->GetCurrentAnimatorStateInfo(l).shortNameHash != layer.state))
                animator->Play(layer.state, l, layer.time);
        }
    }

    // The walking scene's plain loop: each character whose time is up walks to a random point of the arena and
    // gets 1 to 2 s until the next. The replaying scene takes the recorded poses frame by frame.
    void StepFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            if (replaying && !motion.empty())
            {
                const Frame& poses = motion[static_cast<std::size_t>(replayed) % motion.size()];
                for (std::size_t i = 0; i < characters.size() && i < poses.size(); ++i)
                    Apply(*characters[i], agents[i], animators[i], poses[i]);
                ++replayed;
            }
            if (walking)
                QuorvaneBench::StepRandomWalks(characters, walkTimers, engine.FrameTime(), ArenaSize);
            engine.Step();
        }
    }

    testing::TestEngine engine;
    std::vector<Character*> characters;
    bool walking = false;
    std::vector<float> walkTimers;
    bool replaying = false;
    std::vector<NavMeshAgent*> agents; // of the characters, found once at the load
    std::vector<Animator*> animators;
    std::vector<Frame> motion;
    long replayed = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Each round loads both scenes and times their frames; which one goes first alternates with each round, so that
// neither always follows the other's load. Reports the minima, the medians and the fighters counted in the fight.
void TimeAgainst(benchmark::State& state, const std::string& fightScene, const std::string& rawScene, int warmUpFrames,
                 bool replay)
{
    CombatScenes scenes;
    if (replay)
        scenes.Record(fightScene, rawScene);
    std::vector<double> ours, raw;
    int fighting = 0;
    long round = 0;
    for (auto _ : state)
    {
        for (bool fight : {round % 2 == 0, round % 2 != 0})
        {
            scenes.replaying = replay && !fight;
            const int inFight = scenes.Load(fight ? fightScene : rawScene, warmUpFrames);
            (fight ? ours : raw).push_back(scenes.TimeFrames());
            if (fight)
                fighting = inFight;
        }
        ++round;
    }
    if (ours.empty() || raw.empty())
        return;
    state.counters["ours_us"] = *std::min_element(ours.begin(), ours.end()) * 1e6;
    state.counters["raw_us"] = *std::min_element(raw.begin(), raw.end()) * 1e6;
    state.counters["ratio"] = state.counters["ours_us"] / state.counters["raw_us"];
    state.counters["median_ratio"] = Median(ours) / Median(raw);
    state.counters["ours_median_us"] = Median(ours) * 1e6;
    state.counters["raw_median_us"] = Median(raw) * 1e6;
    state.counters["fighting"] = fighting;
}

void BM_CombatFrame(benchmark::State& state)
{
    TimeAgainst(state, "Fight", "Stripped", WarmUpFrames, true);
}

BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMillisecond)->Iterations(Rounds);

void BM_CombatAiFrame(benchmark::State& state)
{
    TimeAgainst(state, "AiFight", "AiWalk", AiWarmUpFrames, false);
}

BENCHMARK(BM_CombatAiFrame)->Unit(benchmark::kMillisecond)->Iterations(Rounds);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("CombatFrame (50 v 50 immortal fighters, minima)", "BM_CombatFrame/iterations:7", 1.3);
    reporter.PrintCounterRecord("CombatFrame (50 v 50 immortal fighters, medians)", "BM_CombatFrame/iterations:7",
                                "median_ratio");
    // Measured 1.13 at first (medians 1.34): both sides walk the crowd, and the fighters' AI decides on timers.
    reporter.PrintRatio("CombatFrame AI (50 v 50 immortal fighters with their AI, minima)",
                        "BM_CombatAiFrame/iterations:7", 1.4);
    reporter.PrintCounterRecord("CombatFrame AI (50 v 50 immortal fighters with their AI, medians)",
                                "BM_CombatAiFrame/iterations:7", "median_ratio");
    benchmark::Shutdown();
    return 0;
}
