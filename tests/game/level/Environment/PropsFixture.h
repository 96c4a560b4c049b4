/*
 * Loads one empty scene into a fresh engine for each test and offers short ways to fill and drive
 * it. All setup happens in the constructor, so a derived fixture can use Scene() in its own
 * constructor and replace the frame time there. Enter and Exit call a component's trigger
 * callbacks directly with the collider that MakeCharacter attached, so the positions of the two
 * need not overlap.
 */
#pragma once

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SceneChanger/GlobalGameData.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{

// A scene with physics whose triggers are fed by hand, bare characters with a small body collider, a seeded
// random generator and frames of 1/60 s.
class PropsTest : public ::testing::Test
{
protected:
    using Character = Quorvane::Characters::Character;

    static constexpr float Frame = 1.0f / 60.0f;

    PropsTest()
    {
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
        engine::Random::InitState(7);
    }

    // This body runs before the engine member is destroyed, so the unloading flag is already up
    // while the scene's objects are torn down.
    ~PropsTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    Character& MakeCharacter(const std::string& name, const engine::Vector3& position)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        return object.AddComponent<Character>();
    }

    static void Enter(engine::Component& trigger, engine::Component& item)
    {
        // The item must carry a collider, since the lookup is dereferenced unchecked.
        trigger.OnTriggerEnter(*item.GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(engine::Component& trigger, engine::Component& item)
    {
        trigger.OnTriggerExit(*item.GetGameObject().GetComponent<engine::Collider>());
    }

    // `work` is refused as a designer error whose message names the component type and the field.
    template <class F> static void ExpectMisconfigured(F&& work, const std::string& type, const std::string& field)
    {
        try
        {
            work();
            // Reached when the work returns without throwing. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << type << " without a proper " << field << " was accepted";
        }
        catch (const engine::ConfigurationError& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find(type), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
    }

    engine::testing::TestEngine engine;
};

} // namespace QuorvaneTests
