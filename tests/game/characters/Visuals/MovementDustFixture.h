/*
 * Builds the scene that the dust tests share and keeps raw pointers to its parts. The constructor
 * registers and loads an empty scene, creates the objects in it, and gives the movement its
 * rotation mesh before initialising it. Derived fixtures add the component under test to `root`
 * and point it at `movement` and `particles` before they step a frame. The scene owns all of these
 * objects, so the pointers are good only while it stays loaded.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>

namespace QuorvaneTests::Dust
{

using Quorvane::Characters::CharacterMovementBase;

// A movement whose direction, ramp and sprint the test sets.
class SteeredMovement final : public NeutralMovement
{
public:
    // The overrides read the fields at each call, so a test can change them between frames.
    engine::Vector3 MoveDirection() const override { return direction; }
    float AccelerationMultiplier() const override { return acceleration; }
    bool IsSprinting() const override { return sprinting; }

    engine::Vector3 direction{0.0f};
    float acceleration = 0.0f;
    bool sprinting = false;
};

// The hero's root with a steered movement (initialised, so its logic switch is heard), a body child that turns,
// and a particle system below the root.
class MovementDustTest : public ::testing::Test
{
protected:
    MovementDustTest()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::Scene& scene = *engine->Scenes().ActiveScene();
        root = &scene.CreateGameObject("Hero");
        body = &scene.CreateGameObject("Body", &root->GetTransform()).GetTransform();
        movement = &root->AddComponent<SteeredMovement>();
        SetField(*movement, "_rotationMesh", engine::Ref<engine::Transform>(*body));
        movement->Initialize();
        particles = &scene.CreateGameObject("Dust", &root->GetTransform()).AddComponent<engine::ParticleSystem>();
    }
    // A destructor's body runs before the members are destroyed, so the flag is already up while
    // `engine` goes down with its scene. The constructor lowers it again for the next test, as it
    // is global state.
    ~MovementDustTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // The member shares its name with the namespace. `engine::` still finds the namespace, because
    // a lookup before `::` skips variables.
    engine::testing::TestEngine engine;
    engine::GameObject* root = nullptr;
    engine::Transform* body = nullptr;
    SteeredMovement* movement = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

} // namespace QuorvaneTests::Dust
