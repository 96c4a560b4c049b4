// How the frame grows with the number of things in it: for each kind (squad soldiers in one squad, workers walked
// by navigation, fighting pairs, items in flight, running raids) the frame with N of them, less the same frame with
// none, divided by N, at N = 100 and N = 1000. The figure is the growth exponent 1 + log10(per-item cost at 1000 /
// per-item cost at 100): 1 when each costs the same however many there are, 2 when every one works against every
// other. Each case is the minimum over its rounds of the mean frame; the per-item costs are printed beside it.
//
// Rounds last about the same wall time at every count (RoundSeconds), so that the other work of a shared machine
// breaks into a round at 1000 as often as into one at 100: with rounds of a fixed number of frames, the short rounds
// at 100 would often run clean and the long ones at 1000 never, and the exponent would grow with the machine's
// load. A round is never shorter than a second of play, so that work done once a second (the heads' look-around)
// is in every round.

#include "AiSandboxArena.h"
#include "RandomWalks.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

using namespace engine;
using Json = nlohmann::json;
using Quorvane::Characters::Character;

constexpr int Small = 100;
constexpr int Large = 1000;
constexpr int WarmUpFrames = 120;
// Seven: the raids' frame at 100 is only about a microsecond above the empty one, so a count needs a clean round
// among many on a shared machine for that difference to mean anything.
constexpr int Rounds = 7;
constexpr double RoundSeconds = 0.25;
// A second of play: frames of 1/60 s, over which the fixed steps of 0.02 s come out even.
constexpr int MinRoundFrames = 60;
constexpr float ArenaSize = 120.0f; // [Units: wu]
constexpr float Spacing = 1.5f;     // between neighbours of a block [Units: wu]
// Counted in instructions (callgrind, `bench_Growth WORD N FRAMES`, the frames between two lengths of run) the kinds
// stay within it: raids 1.08 (from 1.26 before the saver and the map icons cost what changed, 2400 to 7200 frames),
// workers 0.99, soldiers and fighters below 1 (60 to 180 frames). Timed, soldiers, workers and fighters come out
// above it on a loaded machine, and that is memory, not work: with cachegrind's last-level cache cut to 2 MB (a
// fifteenth of the 32 MB shared cache, as with every core busy; `--LL=2097152,16,64`) the read misses per item and
// frame, less the empty frame's, go from 2 to 121 for soldiers, 7 to 116 for workers and 7 to 148 for fighters
// between 100 and 1000 (15 to 134, 3 to 133 and 22 to 160 before the animators shared their pose sums, the phase
// lists kept their started flags, the transforms their hot fields together and a moved character stopped reading
// its unwatched children), while the instructions per item stay flat or fall. A thousand characters' components,
// transforms, bodies and agents (some 120 to 160 cache lines each a frame) no longer fit the cache a busy machine
// leaves each process.
constexpr double Goal = 1.15;

Json ReadContent(const std::string& file)
{
    std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/" + file);
    if (!in)
        throw std::runtime_error("Growth: cannot read content/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// A fighter of the content at a place, as the AI sandbox places its own: an instance of the prefab whose AI is its
// own CombatAI.
Json Fighter(const std::string& id, const Vector3& position, bool red)
{
    Json overrides = Json::array({{{"component", "Character"}, {"field", "_characterAI"}, {"value", {{"ref", id}}}}});
    if (red)
        overrides.push_back(
            {{"component", "Character"}, {"field", "_team"}, {"value", {{"asset", "characters/teams/Enemy"}}}});
    return {
        {"name", id},
        {"id", id},
        {"prefab", {{"prefab", "Combat/Fighter"}}},
        {"transform", {{"position", {position.x, 0.0f, position.z}}, {"rotation", {0.0f, red ? 180.0f : 0.0f, 0.0f}}}},
        {"overrides", overrides}};
}

// A walker: the fighter's body and legs without its combat and AI (its detector's sphere included), as the workers
// of the content are, moved by the bench to random points.
Json Walker(const Json& prefab, const std::string& id, const Vector3& position)
{
    static const std::set<std::string> fighting{"CharacterCombat", "CombatAI", "CombatStunVisual",
                                                "CombatVisualAndSound", "CombatTargetTrigger"};
    std::function<void(Json&)> strip = [&](Json& node)
    {
        if (auto components = node.find("components"); components != node.end())
        {
            // The detector's sphere goes with the detector: a worker has no such trigger.
            const bool detector =
                std::any_of(components->begin(), components->end(),
                            [](const Json& component) { return component.at("type") == "CombatTargetTrigger"; });
            Json kept = Json::array();
            for (Json& component : *components)
                if (!fighting.count(component.at("type").get<std::string>()) &&
                    !(detector && component.at("type") == "SphereCollider"))
                {
                    if (component.at("type") == "Character")
                        component["fields"].erase("_combat");
                    kept.push_back(component);
                }
            *components = kept;
        }
        if (auto children = node.find("children"); children != node.end())
            for (Json& child : *children)
                strip(child);
    };
    // Ids of one copy carry its own suffix, so that many copies share one scene.
    std::function<void(Json&)> suffix = [&](Json& node)
    {
        if (node.is_object())
        {
            for (const char* field : {"id", "ref"})
                if (auto it = node.find(field); it != node.end() && it->is_string())
                    *it = it->get<std::string>() + "_" + id;
            for (auto& [key, value] : node.items())
                if (key != "id" && key != "ref")
                    suffix(value);
        }
        else if (node.is_array())
            for (Json& item : node)
                suffix(item);
    };
    Json walker = prefab;
    strip(walker);
    suffix(walker);
    walker["name"] = id;
    walker["transform"] = {{"position", {position.x, 0.0f, position.z}}, {"rotation", {0.0f, 0.0f, 0.0f}}};
    return walker;
}

// Places `count` on a grid of `perRow` around (x, z).
Vector3 GridPlace(int index, int perRow, float x, float z)
{
    return Vector3{x + (static_cast<float>(index % perRow) - static_cast<float>(perRow - 1) * 0.5f) * Spacing, 0.0f,
                   z + static_cast<float>(index / perRow) * Spacing};
}

enum class Kind
{
    Soldiers,
    Walkers,
    Fighters,
    Items,
    Raids,
};

// The AI sandbox's services, start, sun, arena (made 120 x 120) and bounds, with the things of one kind.
std::string SceneText(Kind kind, int count)
{
    static const std::set<std::string> start = {"SceneStarter",    "Arrows",
                                                "ProjectServices", "LevelServices",
                                                "Level",           "Main Camera",
                                                "CameraRig",       "SandboxView",
                                                "MainCanvas",      "HighlighterLookTarget",
                                                "SpawnPoints",     "Hero",
                                                "HeroCombat",      "HeroStand",
                                                "PlayerSquad",     "Characters",
                                                "RestPoints",      "Sun"};
    const Json sandbox = ReadContent("scenes/AiSandbox.json");
    Json objects = Json::array();
    Json leader;
    for (const Json& object : sandbox.at("objects"))
    {
        const std::string name = object.at("name");
        if (name == "Arena")
        {
            Json ground = object;
            ground["transform"]["scale"] = {ArenaSize / 10.0f, 1.0f, ArenaSize / 10.0f};
            objects.push_back(ground);
        }
        else if (name == "ArenaBounds")
        {
            Json bounds = object;
            bounds["components"][0]["fields"]["_workBoundsSize"] = {ArenaSize, 4.0f, ArenaSize};
            objects.push_back(bounds);
        }
        else if (name == "BlueLeader")
            leader = object;
        else if (start.count(name))
            objects.push_back(object);
    }
    objects.push_back(
        {{"name", "WorldJobs"}, {"components", {{{"type", "LevelWorldJobs"}, {"id", "levelWorldJobs"}}}}});

    Json characters = Json::array({{{"ref", "hero"}}});
    Json blue = Json::array(), red = Json::array();
    const bool led = kind == Kind::Soldiers;
    if (led)
    {
        objects.push_back(leader);
        characters.push_back({{"ref", "blueLeader"}});
    }
    const Json walkerPrefab = kind == Kind::Walkers ? ReadContent("prefabs/Combat/Fighter.json") : Json();
    const int perRow = std::max(10, static_cast<int>(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < (kind == Kind::Items || kind == Kind::Raids ? 0 : count); ++i)
    {
        // Appended, not "c" + ...: GCC 12 warns (falsely) about the optimised concatenation.
        std::string id = "c";
        id += std::to_string(i);
        Json character;
        if (kind == Kind::Soldiers)
        {
            // On the ring of half the formation distance around the leader, as the squad's creator spawns them.
            const float angle = static_cast<float>(i) / static_cast<float>(count) * 6.2831853f;
            character = Fighter(id, Vector3{std::cos(angle), 0.0f, -4.0f + std::sin(angle)}, false);
            blue.push_back({{"ref", id}});
        }
        else if (kind == Kind::Walkers)
            character = Walker(walkerPrefab, id, GridPlace(i, perRow, 0.0f, -ArenaSize * 0.25f));
        else
        {
            // Two blocks facing each other across a gap the detectors see over.
            const bool isRed = i % 2 == 1;
            const Vector3 place = GridPlace(i / 2, perRow, 0.0f, 1.5f);
            character = Fighter(id, isRed ? place : Vector3{place.x, 0.0f, -place.z}, isRed);
            (isRed ? red : blue).push_back({{"ref", id}});
        }
        characters.push_back({{"ref", kind == Kind::Walkers ? character.at("id").get<std::string>() : id}});
        objects.push_back(character);
    }
    for (Json& object : objects)
        QuorvaneBench::LeaveOutTheYardsStep(object);
    for (Json& object : objects)
        if (object.at("name") == "Characters")
            for (Json& component : object.at("components"))
            {
                if (component.at("type") == "LevelCharacters")
                    component["fields"]["_allCharacters"] = characters;
                if (component.at("type") == "AiSandboxBootstrap")
                {
                    // Bare hands for all: the scene's sword pool is not made for hundreds.
                    component["fields"]["_swordsmen"] = Json::array();
                    if (!led)
                    {
                        component["fields"].erase("_ledSquad");
                        component["fields"].erase("_squadLeader");
                    }
                }
            }
    const Json bounds = Json::array({{{"ref", "arenaBounds"}}});
    objects.push_back({{"name", "BlueSquad"},
                       {"components",
                        {{{"type", "CombatSquad"},
                          {"id", "blueSquad"},
                          {"fields", {{"_soldiers", blue}, {"_fightBounds", bounds}}}}}}});
    objects.push_back(
        {{"name", "RedSquad"},
         {"components", {{{"type", "CombatSquad"}, {"fields", {{"_soldiers", red}, {"_fightBounds", bounds}}}}}}});
    return Json{{"objects", objects}}.dump();
}

class GrowthWorld
{
public:
    GrowthWorld()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        RegisterEngineTypes(engine->Components());
        Quorvane::Boot::RegisterGameTypes(engine->Components());
        engine.MountContent(QUORVANE_CONTENT_DIR);
        engine->AddModule<PhysicsWorld>(PhysicsSettings::FromProject(engine->Project()));
        engine->AddModule<NavigationWorld>(NavMeshSettings::FromProject(engine->Project()));
        engine->AddModule<InputSystem>(InputSettings::FromProject(engine->Project()));
        engine->AddModule<CameraSystem>();
        engine->AddModule<TweenManager>();
        engine->AddModule<AnimationSystem>();
        engine->AddModule<AudioSystem>(std::make_unique<NullAudioBackend>());
        engine->AddModule<RenderSystem>();
        UiSettings ui;
        ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
        engine->AddModule<UiSystem>(ui);
    }
    ~GrowthWorld()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine->Scenes().UnloadAll();
    }

    // Seconds a frame with `count` of the kind: the minimum over the rounds of the mean of the timed frames. With
    // `fixedFrames`, one round of that many frames, the same work on every run (for counting instructions).
    double FrameSeconds(Kind kind, int count, int fixedFrames = 0)
    {
        using Clock = std::chrono::steady_clock;
        Load(kind, count);
        if (fixedFrames > 0)
        {
            const auto start = Clock::now();
            StepFrames(fixedFrames);
            return std::chrono::duration<double>(Clock::now() - start).count() / fixedFrames;
        }
        const auto probe = Clock::now();
        StepFrames(MinRoundFrames);
        const double probed = std::chrono::duration<double>(Clock::now() - probe).count();
        const int seconds = std::max(1, static_cast<int>(std::ceil(RoundSeconds / std::max(probed, 1e-9))));
        const int frames = seconds * MinRoundFrames;
        double best = 1e9;
        for (int round = 0; round < Rounds; ++round)
        {
            const auto start = Clock::now();
            StepFrames(frames);
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / frames);
        }
        return best;
    }

private:
    void Load(Kind kind, int count)
    {
        const std::string name = "Growth" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(count);
        engine->Scenes().RegisterScene(name, [text = SceneText(kind, count), name](Scene& scene)
                                       { SceneReader::ReadScene(text, "bench/" + name + ".json", scene); });
        _mover.reset();
        _items.clear();
        _itemIndex.clear();
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine.LoadScene(name);
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        _kind = kind;
        _characters.clear();
        for (GameObject* root : engine->Scenes().ActiveScene()->RootGameObjects())
            if (Character* character = root->GetComponent<Character>())
                _characters.push_back(character);
        for (Character* character : _characters)
        {
            if (!character->IsConstructed())
                character->Construct({}, {}, {}, {});
            character->Initialize();
            character->Health().DamageMultiplier().AddMultiplier(this, 0.0f); // immortal: the count stays
        }
        _walkTimers.assign(_characters.size(), 0.0f);
        if (kind == Kind::Items)
            StartItems(count);
        if (kind == Kind::Raids)
            StartRaids(count);
        StepFrames(WarmUpFrames);
    }

    // Items flying to and fro between two ends of their own, landings spread over the frames of a flight.
    void StartItems(int count)
    {
        Scene& scene = *engine->Scenes().ActiveScene();
        Transform& parent = scene.CreateGameObject("Pile").GetTransform();
        _mover =
            std::make_unique<Quorvane::WorldResources::ItemsMoverCurved<Quorvane::WorldResources::WorldResource>>();
        _mover->Initialize(&parent);
        for (int i = 0; i < count; ++i)
        {
            GameObject& item = scene.CreateGameObject("Item", &parent);
            item.GetTransform().SetLocalPosition(End(i, 0));
            _items.push_back(&item.AddComponent<Quorvane::WorldResources::WorldResource>());
            _itemIndex.emplace(_items.back(), i);
        }
        _ends.assign(static_cast<std::size_t>(count), 1);
        _mover->ItemMovedToDestination().Subscribe(
            [this](Quorvane::WorldResources::WorldResource& item)
            {
                // Looked up, not counted out among the siblings: the bench's own bookkeeping must not grow with N.
                const int i = _itemIndex.at(&item);
                int& end = _ends[static_cast<std::size_t>(i)];
                end ^= 1;
                _mover->MoveItemTo(item, End(i, end), Quat::Identity);
            });
        for (int i = 0; i < count; ++i)
        {
            if (i % (count / 30 + 1) == 0)
                _mover->UpdateItemMove(engine.FrameTime());
            _mover->MoveItemTo(*_items[static_cast<std::size_t>(i)], End(i, 1), Quat::Identity);
        }
    }
    static Vector3 End(int item, int end)
    {
        return Vector3{static_cast<float>(item % 25), end == 0 ? 0.0f : 2.0f,
                       static_cast<float>(item / 25) + 4.0f * static_cast<float>(end)};
    }

    // Raids started over their whole round trip, so that some reach a phase's end in most frames; each one back is
    // sent out again.
    void StartRaids(int count)
    {
        auto* raids = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::Raids::GlobalGameRaidsPlayer>();
        if (!raids)
            throw std::runtime_error("Growth: the scene has no raids service");
        auto raid = AssetDatabase::Current().Load<Quorvane::Core::Raids::StaticRaidData>("raids/RaidCamp");
        _raid = raid.Get();
        raids->ActiveRaidReturnedToCity().Subscribe([raids, this](Quorvane::Combat::Raid::ActiveRaidData&)
                                                    { raids->StartNewRaid(*_raid, false, {}); });
        const float roundTrip = _raid->TimeToMoveToRaid() + 25.0f;
        for (int i = 0; i < count; ++i)
        {
            Quorvane::Combat::Raid::ActiveRaidData& started = raids->StartNewRaid(*_raid, false, {});
            started.Update(roundTrip * static_cast<float>(i) / static_cast<float>(count) * 0.5f);
        }
    }

    // Walkers whose time is up walk to a random point of the arena and get 1 to 2 s until the next.
    void StepFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            if (_kind == Kind::Walkers)
                QuorvaneBench::StepRandomWalks(_characters, _walkTimers, engine.FrameTime(), ArenaSize);
            if (_mover)
                _mover->UpdateItemMove(engine.FrameTime());
            engine.Step();
        }
    }

    testing::TestEngine engine;
    Kind _kind = Kind::Soldiers;
    std::vector<Character*> _characters;
    std::vector<float> _walkTimers;
    std::unique_ptr<Quorvane::WorldResources::ItemsMoverCurved<Quorvane::WorldResources::WorldResource>> _mover;
    std::vector<Quorvane::WorldResources::WorldResource*> _items;
    std::unordered_map<const Quorvane::WorldResources::WorldResource*, int> _itemIndex;
    std::vector<int> _ends;
    Quorvane::Core::Raids::StaticRaidData* _raid = nullptr;
};

} // namespace

// `bench_Growth WORD` runs only the cases whose label holds the word (for a profile of one); `bench_Growth WORD N`
// runs only their frames with N of the kind and prints the frame; `bench_Growth WORD N FRAMES` steps exactly FRAMES
// frames after the warm-up, so that instruction counts of two builds compare.
int main(int argc, char** argv)
{
    struct Case
    {
        Kind kind;
        const char* label;
        const char* item;
    };
    const Case cases[] = {
        {Kind::Soldiers, "squad soldiers in one squad", "soldier"},
        {Kind::Walkers, "workers walked by navigation", "worker"},
        {Kind::Fighters, "fighters in pairs of squads", "fighter"},
        {Kind::Items, "items in flight", "item"},
        {Kind::Raids, "running raids", "raid"},
    };
    for (const Case& c : cases)
    {
        if (argc > 1 && std::string(c.label).find(argv[1]) == std::string::npos)
            continue;
        // A fresh engine for each count: the project services (the raids among them) outlive a scene.
        const auto frame = [&c](int count) { return GrowthWorld().FrameSeconds(c.kind, count); };
        if (argc > 2)
        {
            const int count = std::stoi(argv[2]);
            const int frames = argc > 3 ? std::stoi(argv[3]) : 0;
            std::printf("Growth %s: frame %.3f ms with %d\n", c.label,
                        GrowthWorld().FrameSeconds(c.kind, count, frames) * 1e3, count);
            continue;
        }
        const double none = frame(0);
        const double small = frame(Small);
        const double large = frame(Large);
        const double perSmall = std::max(small - none, 1e-9) / Small;
        const double perLarge = std::max(large - none, 1e-9) / Large;
        const double exponent = 1.0 + std::log10(perLarge / perSmall);
        std::printf("Growth %s: %.2f us a %s at %d, %.2f us at %d (frames %.3f, %.3f and %.3f ms with 0, %d and %d)\n",
                    c.label, perSmall * 1e6, c.item, Small, perLarge * 1e6, Large, none * 1e3, small * 1e3, large * 1e3,
                    Small, Large);
        std::printf("Growth %s (exponent from %d to %d): ratio = %.3f (goal <= %.2f)%s\n", c.label, Small, Large,
                    exponent, Goal, exponent <= Goal ? "" : "  ABOVE GOAL");
        std::fflush(stdout);
    }
    return 0;
}
