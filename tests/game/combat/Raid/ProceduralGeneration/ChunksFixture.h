/*
 * Builds small procedural raids for tests: chunk templates made from short descriptions, a
 * catalogue of them and a running chain. A test first calls Catalogue, which passes its shapes
 * through MakeChunk and keeps the results in a container, and then Chain, which points a
 * ChunkProgression at that container and steps the engine once. Hand-completed actions and targets
 * fill the template's slots, so the test decides when a chunk's work is finished and can read back
 * the calls it received. Characters are spawned through a service bound to a cloning creator,
 * which records what it makes.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshFilter.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/splines/SplineContainer.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkAction.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkProgression.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkRaidTarget.h"
#include "game/combat/Raid/ProceduralGeneration/ChunksContainer.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"
#include "game/combat/Raid/ProceduralGeneration/SpawnCharactersChunkAction.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Raid::ProceduralGeneration::ChunkAction;
using Quorvane::Raid::ProceduralGeneration::ChunkProgression;
using Quorvane::Raid::ProceduralGeneration::ChunkRaidTarget;
using Quorvane::Raid::ProceduralGeneration::ChunksContainer;
using Quorvane::Raid::ProceduralGeneration::ConnectionPoint;
using Quorvane::Raid::ProceduralGeneration::RaidChunk;
using Quorvane::Raid::ProceduralGeneration::SpawnCharactersChunkAction;

// A main action the test completes by hand; it writes down the chunk numbers it was started with.
class HandChunkAction final : public ChunkAction
{
public:
    void Initialize() override { ++initialized; }
    // Starting the action does not finish it: nothing is reported until the test calls Complete.
    void Activate(int chunkIndex) override { activations.push_back(chunkIndex); }
    void Complete() { InvokeCompleted(); }

    int initialized = 0;
    // One entry for each start, in call order: starts with 0 and then 2 leave {0, 2}, and a
    // repeated start shows as a repeated number.
    std::vector<int> activations;
};

// A target the test completes by hand; it tells whether it is offered.
class HandChunkTarget final : public ChunkRaidTarget
{
public:
    void Initialize() override { ++initialized; }
    // Activate and Disable only move the flag. Complete leaves it as it was, so a target that is
    // no longer offered after completion was switched off by a Disable call, not by completing.
    void Activate() override { offered = true; }
    void Disable() override { offered = false; }
    void Complete() { InvokeCompleted(); }

    int initialized = 0;
    bool offered = false;
};

// Clones the template at the pose under the parent and initialises it, as the scene's creator does.
class CloningCharactersCreator final : public engine::Component, public Quorvane::Characters::ICharactersCreator
{
public:
    // The override data is left unnamed and ignored, so whatever a caller passes there has no
    // effect on the clone.
    Character& CreateCharacter(const Character& characterTemplate, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent,
                               const Quorvane::Characters::CharacterOverrideCreationData*) override
    {
        Character& made = engine::Instantiate(characterTemplate, parent);
        // The pose is set after parenting and before Initialize, so the character is already in
        // its final place when it initialises.
        made.GetTransform().SetPositionAndRotation(position, rotation);
        made.Initialize();
        created.push_back(&made);
        return made;
    }
    void ConstructCharacter(Character&) override {}
    // CreateCharacter does not raise this event, so a subscriber hears nothing of the clones; the
    // list below is the record to read.
    engine::Event<Character&>& CreatedNewCharacter() override { return _created; }

    // In creation order and not owning: the clones belong to the scene, and an entry must not be
    // used once its character is destroyed.
    std::vector<Character*> created;

private:
    engine::Event<Character&> _created;
};

// One chunk template as the test describes it: each target leads to an end point of its own 10 wu ahead of the
// start point, spread sideways and turned 30° more each; a chunk without targets has one end point straight ahead.
struct ChunkShape
{
    std::string name;
    // With 0 the chunk has no interaction targets but still gets an end point, so a next chunk has
    // somewhere to attach.
    int targets = 2;
    // Hand actions come first in the chunk's main actions and the spawn action follows: with 2
    // hand actions it has index 2.
    int handActions = 0;
    bool spawnAction = false;
    bool gates = false;
};

// A scene with the level services (a characters creator that clones), an inactive holder of chunk templates and
// an enemy template, and a chain over a catalogue the test fills.
class ChunksFixture : public ::testing::Test
{
protected:
    // The order matters: component types are registered before any object is made, the scene is
    // loaded before Scene() is used, and the creator is bound before a chain can run.
    ChunksFixture()
    {
        // The list covers every component type that MakeChunk puts on a template; a new one used
        // there belongs here too.
        auto& registry = engine->Components();
        registry.Register<HandChunkAction>("HandChunkAction");
        registry.Register<HandChunkTarget>("HandChunkTarget");
        registry.Register<RaidChunk>("RaidChunk");
        registry.Register<ConnectionPoint>("ConnectionPoint");
        registry.Register<SpawnCharactersChunkAction>("SpawnCharactersChunkAction");
        registry.Register<Quorvane::Splines::SplineRoad>("SplineRoad");
        registry.Register<engine::SplineContainer>("SplineContainer");
        registry.Register<engine::MeshFilter>("MeshFilter");
        registry.Register<Character>("Character");
        registry.Register<Quorvane::Environment::Doors::Door>("Door");
        registry.Register<Quorvane::Environment::Raid::RaidGates>("RaidGates");
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        level = &Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level->Initialize();
        creator = &Scene().CreateGameObject("Creator").AddComponent<CloningCharactersCreator>();
        // Bound under the interface, so code that asks for an ICharactersCreator gets the cloning
        // one without knowing its type.
        level->BindAs<CloningCharactersCreator, Quorvane::Characters::ICharactersCreator>(*creator);
        templates = &Scene().CreateGameObject("Templates");
        // Switched off before the first child is added, so the templates are created under an
        // already inactive parent.
        templates->SetActive(false);
        enemy = &Scene().CreateGameObject("Enemy", &templates->GetTransform()).AddComponent<Character>();
        startPoint = &Scene().CreateGameObject("ChainStart");
        // Away from the world origin, so a chain that ignored its start point would sit 100 wu off
        // and be noticed.
        startPoint->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    }
    // A destructor's body runs before the members are destroyed, so the flag is already true while
    // the engine takes its scene down.
    ~ChunksFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // Dereferences the active scene, so it may be called only after LoadScene.
    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Builds the template under the inactive holder and wires it by writing fields by name, so
    // renaming one of those fields in the game code means changing the string here as well.
    RaidChunk& MakeChunk(const ChunkShape& shape)
    {
        engine::GameObject& root = Scene().CreateGameObject(shape.name, &templates->GetTransform());
        auto& chunk = root.AddComponent<RaidChunk>();
        // The start point sits 5 wu behind the chunk's origin, so that attaching moves the chunk.
        engine::GameObject& start = Scene().CreateGameObject("Start", &root.GetTransform());
        start.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});
        SetField(chunk, "_startPoint", engine::Ref(start.AddComponent<ConnectionPoint>()));
        std::vector<engine::Ref<ConnectionPoint>> ends;
        std::vector<engine::Ref<ChunkRaidTarget>> targets;
        for (int i = 0; i < shape.targets; ++i)
        {
            engine::GameObject& end = Scene().CreateGameObject("End" + std::to_string(i), &root.GetTransform());
            // Targets 0, 1 and 2 get x of -4, 4 and 12 and turns of 0, 30 and 60 degrees. With the
            // start at z -5 and the end at z 5, the chunk is 10 wu long.
            end.GetTransform().SetLocalPosition({-4.0f + 8.0f * static_cast<float>(i), 0.0f, 5.0f});
            end.GetTransform().SetLocalEulerAngles({0.0f, 30.0f * static_cast<float>(i), 0.0f});
            auto& point = end.AddComponent<ConnectionPoint>();
            ends.emplace_back(point);
            auto& target = Scene()
                               .CreateGameObject("Target" + std::to_string(i), &root.GetTransform())
                               .AddComponent<HandChunkTarget>();
            // The field is addressed through the base class, hence the cast. The same point also
            // goes into the end list, so target i leads to end point i.
            SetField(static_cast<ChunkRaidTarget&>(target), "_targetConnectionPoint", engine::Ref(point));
            targets.emplace_back(target);
        }
        // True only when the shape asks for no targets, since the loop above adds an end point for
        // each one.
        if (ends.empty())
        {
            engine::GameObject& end = Scene().CreateGameObject("End", &root.GetTransform());
            end.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
            ends.emplace_back(end.AddComponent<ConnectionPoint>());
        }
        std::vector<engine::Ref<ChunkAction>> actions;
        for (int i = 0; i < shape.handActions; ++i)
            actions.emplace_back(Scene()
                                     .CreateGameObject("Action" + std::to_string(i), &root.GetTransform())
                                     .AddComponent<HandChunkAction>());
        if (shape.spawnAction)
        {
            engine::GameObject& spawnObject = Scene().CreateGameObject("Enemies", &root.GetTransform());
            auto& spawn = spawnObject.AddComponent<SpawnCharactersChunkAction>();
            std::vector<engine::Ref<engine::Transform>> points;
            // Two points, at x 0 and 3, let a test tell the spawned characters apart by position.
            // They hang under the chunk's root, not under the Enemies object.
            for (int i = 0; i < 2; ++i)
            {
                engine::GameObject& point = Scene().CreateGameObject("Spawn" + std::to_string(i), &root.GetTransform());
                point.GetTransform().SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
                points.emplace_back(point.GetTransform());
            }
            // The prefab is the fixture's one enemy, an object in the inactive holder that the
            // chunks with a spawn action share.
            SetField(spawn, "_prefab", engine::Ref(*enemy));
            SetField(spawn, "_spawnPoints", points);
            actions.emplace_back(spawn);
        }
        if (shape.gates)
        {
            engine::GameObject& gateObject = Scene().CreateGameObject("Gates", &root.GetTransform());
            auto& door = gateObject.AddComponent<Quorvane::Environment::Doors::Door>();
            engine::GameObject& blocker = Scene().CreateGameObject("Blocker", &gateObject.GetTransform());
            // The door and the gates share one object and the blocker is its child. For a shape
            // without gates, the chunk's gates field keeps its default.
            auto& gates = gateObject.AddComponent<Quorvane::Environment::Raid::RaidGates>();
            SetField(gates, "_door", engine::Ref(door));
            SetField(gates, "_collider", engine::Ref(blocker));
            SetField(chunk, "_mainGates", engine::Ref(gates));
        }
        // The lists are written only here, once they are complete.
        SetField(chunk, "_endPoints", ends);
        SetField(chunk, "_interactionTargets", targets);
        SetField(chunk, "_mainActionsToComplete", actions);
        return chunk;
    }

    // The catalogue: one start chunk without targets, combat chunks of `combat`, one boss chunk of `boss`.
    void Catalogue(const std::vector<ChunkShape>& combat, const ChunkShape& boss)
    {
        // Replaces, and so destroys, an earlier container. A chain refers to its container without
        // owning it, so do not call this again while a chain is in use.
        container = std::make_unique<ChunksContainer>();
        SetField(*container, "_startChunks",
                 std::vector<engine::Ref<RaidChunk>>{engine::Ref(MakeChunk({"StartChunk", 0}))});
        std::vector<engine::Ref<RaidChunk>> combats;
        // Keeps the order given, so shape n becomes combat chunk n; an empty vector leaves no
        // combat chunks.
        for (const ChunkShape& shape : combat)
            combats.emplace_back(MakeChunk(shape));
        SetField(*container, "_combatChunks", combats);
        SetField(*container, "_bossChunks", std::vector<engine::Ref<RaidChunk>>{engine::Ref(MakeChunk(boss))});
    }

    // The chain of `count` chunks, built by its start on the next frame.
    ChunkProgression& Chain(int count)
    {
        // Catalogue must have run before, as the container is dereferenced below. The fields are
        // all set before Step, because the chain builds itself from them in that frame.
        engine::GameObject& object = Scene().CreateGameObject("Chain");
        auto& chain = object.AddComponent<ChunkProgression>();
        SetField(chain, "_startPoint", engine::Ref(startPoint->GetTransform()));
        SetField(chain, "_chunksContainer", engine::Ref(*container));
        SetField(chain, "_chunksToSpawnCount", count);
        tempGround = &Scene().CreateGameObject("TempGround");
        SetField(chain, "_tempGround", engine::Ref(*tempGround));
        engine.Step();
        return chain;
    }

    // Gives the object's own name, which matches a ChunkShape's name as long as the clone keeps
    // that of its template.
    static std::string TemplateName(const RaidChunk& chunk) { return chunk.GetGameObject().Name(); }

    // The cast is unchecked and holds because MakeChunk adds only HandChunkTarget objects. A bad
    // index throws from at(), as does index 0 on the start chunk, which has no targets.
    static HandChunkTarget& Target(const RaidChunk& chunk, int index)
    {
        return static_cast<HandChunkTarget&>(*chunk.InteractionTargets().at(static_cast<std::size_t>(index)));
    }

    // Counts by each chunk's own active flag, not by whether its parents are active.
    static int ShownCount(const ChunkProgression& chain)
    {
        int shown = 0;
        for (const engine::Ref<RaidChunk>& chunk : chain.AllChunks())
            shown += chunk->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    // Declared first and therefore destroyed last; the raw pointers below point into its scene and
    // own nothing.
    engine::testing::TestEngine engine;
    Quorvane::Core::LevelServices* level = nullptr;
    CloningCharactersCreator* creator = nullptr;
    engine::GameObject* templates = nullptr;
    Character* enemy = nullptr;
    engine::GameObject* startPoint = nullptr;
    engine::GameObject* tempGround = nullptr;
    std::unique_ptr<ChunksContainer> container;
};

} // namespace QuorvaneTests
