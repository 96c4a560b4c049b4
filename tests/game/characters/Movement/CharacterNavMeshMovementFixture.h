#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/characters/Movement/CharacterNavMeshMovement.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/NavMeshDamagePusher.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests::NavMovement
{

using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterMovementBase;
using Quorvane::Characters::CharacterNavMeshMovement;
using Quorvane::Characters::ICharacterDataUser;
using Quorvane::Characters::MovementData;
using Quorvane::Characters::NavMeshDamagePusher;

// The character built by the fixture: one object with its agent, movement and character; the agent turns it while
// it walks and the movement while it stands, so it is also the body that turns.
struct NavWorker
{
    Character* character = nullptr;
    CharacterNavMeshMovement* movement = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Transform* body = nullptr;
    NavMeshDamagePusher* pusher = nullptr;
};

// A 24 x 24 walkable floor with its top at y = 0 and the workers a test places on it: agent-moved characters
// with the worker's tuning (2.5 wu/s, standing turns at 360 degrees per second, the agent's acceleration and
// stopping distance). A frame is 1/60 s.
class NavCharacterTest : public ::testing::Test
{
public:
    static constexpr float Frame = engine::testing::TestEngine::DefaultFrameTime;

protected:
    NavCharacterTest()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine::NavMeshSettings settings;
        settings.cellSize = 0.2f;
        settings.cellHeight = 0.1f;
        settings.tileSize = 48;
        engine->AddModule<engine::NavigationWorld>(settings);
        engine->Scenes().RegisterScene("Nav",
                                       [](engine::Scene& scene)
                                       {
                                           engine::GameObject& floor = scene.CreateGameObject("Floor");
                                           floor.AddComponent<engine::NavMeshSource>().SetBox(
                                               engine::Vector3{0.0f, -0.5f, 0.0f}, engine::Vector3{24.0f, 1.0f, 24.0f});
                                       });
        engine.LoadScene("Nav");
        data = std::make_unique<MovementData>();
        SetField(*data, "_rotateSpeed", 540.0f);
        SetField(*data, "_rotateSpeedStanding", 360.0f);
    }
    ~NavCharacterTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A worker standing at the position facing +z, constructed and initialised; with a pusher among its add-ons
    // when asked.
    NavWorker MakeWorker(const std::string& name, const engine::Vector3& position, bool withPusher = false)
    {
        NavWorker worker;
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(position);
        worker.body = &root.GetTransform();
        worker.agent = &root.AddComponent<engine::NavMeshAgent>();
        // The content's agents: they brake within 0.05 of their destination.
        worker.agent->SetStoppingDistance(0.05f);
        worker.agent->SetAcceleration(12.0f);
        worker.movement = &root.AddComponent<CharacterNavMeshMovement>();
        SetField(*worker.movement, "_navMeshAgent", engine::Ref<engine::NavMeshAgent>(*worker.agent));
        SetField(*worker.movement, "_rotationMesh", engine::Ref<engine::Transform>(*worker.body));
        SetField(*worker.movement, "_movementData", engine::Ref<MovementData>(*data));
        worker.character = &root.AddComponent<Character>();
        SetField(*worker.character, "_movement", engine::Ref<CharacterMovementBase>(*worker.movement));
        if (withPusher)
        {
            worker.pusher = &root.AddComponent<NavMeshDamagePusher>();
            SetField(*worker.character, "_characterDataUsers",
                     std::vector<engine::Ref<ICharacterDataUser>>{engine::Ref<ICharacterDataUser>(*worker.pusher)});
        }
        worker.character->Construct({}, {}, {}, {});
        worker.character->Initialize();
        return worker;
    }

    // Steps until the condition holds, at most `seconds`; false when it never did.
    bool StepUntil(const std::function<bool()>& condition, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame)
        {
            if (condition())
                return true;
            engine.Step(1);
        }
        return condition();
    }

    // The x of the mesh's edge on the +x side along z = 0 (the floor shrunk by the agent's radius).
    static float MeshEdgeX()
    {
        engine::NavMeshHit hit;
        engine::NavMesh::SamplePosition(engine::Vector3{30.0f, 0.0f, 0.0f}, hit, 50.0f);
        return hit.position.x;
    }

    static float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b)
    {
        return engine::Vec::Magnitude(engine::Vector3{a.x - b.x, 0.0f, a.z - b.z});
    }

    engine::testing::TestEngine engine;
    std::unique_ptr<MovementData> data;
};

} // namespace QuorvaneTests::NavMovement
