#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/GroundDetector.h"
#include "game/characters/Player/Contracts/Player.h"
#include "tests/game/characters/support/DirectionMovementRig.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

// The hero on a 40 x 40 floor whose top is at y = 0: a Player with a capsule controller (height 2, radius 0.5,
// on a layer of its own), the direction movement with its rotation mesh facing +z, and the ground ray 0.05 above
// his feet against the default layer only. Normal data: the defaults (6 forward, 4 backward); sprint data: 9
// forward, 6 backward. The tests drive the movement as the player input does, one direction a frame.
class HeroFixture : public ::testing::Test
{
protected:
    static constexpr float Dt = engine::testing::TestEngine::DefaultFrameTime;
    static constexpr int HeroLayer = 8;

    HeroFixture()
    {
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        input = &engine->AddModule<engine::InputSystem>();
        normalData = std::make_unique<MovementData>();
        sprintData = std::make_unique<MovementData>();
        SetField(*sprintData, "_forwardMoveSpeed", 9.0f);
        SetField(*sprintData, "_backwardMoveSpeed", 6.0f);
    }

    static engine::GameObject& Box(engine::Scene& scene, const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size)
    {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    // Builds and loads the scene (the floor unless `floor` is false, then `extra`), constructs and initialises
    // the hero, and lets him settle for a few frames.
    void Build(std::function<void(engine::Scene&)> extra = nullptr, bool floor = true,
               engine::Vector3 start = engine::Vector3{0.0f, 0.08f, 0.0f})
    {
        engine->Scenes().RegisterScene(
            "Test",
            [this, extra, floor, start](engine::Scene& scene)
            {
                if (floor)
                    Box(scene, "Floor", engine::Vector3{0.0f, -0.5f, 0.0f}, engine::Vector3{40.0f, 1.0f, 40.0f});
                BuildHero(scene, start);
                if (extra)
                    extra(scene);
            });
        engine.LoadScene("Test");
        player->Construct({}, {}, {}, {});
        player->Initialize();
        engine.Step(3);
    }

    void BuildHero(engine::Scene& scene, const engine::Vector3& start)
    {
        engine::GameObject& hero = scene.CreateGameObject("Hero");
        hero.SetLayer(HeroLayer);
        hero.GetTransform().SetPosition(start);
        player = &hero.AddComponent<Player>();
        const QuorvaneTests::DirectionMovementRig rig =
            QuorvaneTests::DirectionMovementRig::Fit(scene, *player, *normalData, *sprintData);
        controller = rig.controller;
        movement = rig.movement;
        meshTransform = rig.mesh;
        detector = rig.detector;
    }

    // One frame with the direction sent first, as the player input does.
    void Frame(const engine::Vector3& direction)
    {
        movement->SetMoveDirection(direction);
        engine.Step(1);
    }
    void Frames(const engine::Vector3& direction, int frames)
    {
        for (int i = 0; i < frames; ++i)
            Frame(direction);
    }

    engine::Vector3 Feet() const { return player->GetTransform().Position(); }
    static float Horizontal(const engine::Vector3& v)
    {
        return engine::Vec::Magnitude(engine::Vector3{v.x, 0.0f, v.z});
    }

    engine::testing::TestEngine engine;
    engine::InputSystem* input = nullptr;
    std::unique_ptr<MovementData> normalData;
    std::unique_ptr<MovementData> sprintData;
    Player* player = nullptr;
    engine::CharacterController* controller = nullptr;
    CharacterDirectionMovement* movement = nullptr;
    engine::Transform* meshTransform = nullptr;
    GroundDetector* detector = nullptr;
};

} // namespace Quorvane::Characters::Tests
