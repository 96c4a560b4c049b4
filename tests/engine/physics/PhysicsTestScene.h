/*
 * Builds small physics scenes for tests. The fixture adds the physics world to its engine on
 * construction, so the world exists before Load registers and loads the scene that the test's
 * callback fills. The static helpers create an object with one collider and return a reference to
 * it, which lets a callback add further components or keep a pointer. A recorder added this way
 * turns trigger callbacks into strings that a test compares with an expected list.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing
{

// Records the trigger callbacks its object hears, as "enter:<other object>" / "exit:<other object>".
class TriggerRecorder final : public Component
{
public:
    void OnTriggerEnter(Collider& other) override
    {
        log.push_back("enter:" + other.GetGameObject().Name());
        // The enter is logged before the hook runs, so an exit caused by the hook itself lands
        // after it.
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { log.push_back("exit:" + other.GetGameObject().Name()); }

    std::vector<std::string> log;
    std::function<void(Collider&)> onEnter;
};

// A test engine with a physics world and one scene built by the test.
class PhysicsFixture
{
public:
    explicit PhysicsFixture(PhysicsSettings settings = {}) { engine->AddModule<PhysicsWorld>(std::move(settings)); }

    // Builds the scene "Test" with `build` and loads it.
    void Load(std::function<void(Scene&)> build)
    {
        engine->Scenes().RegisterScene("Test", std::move(build));
        engine.LoadScene("Test");
    }
    // Needs an active scene, so Load comes first.
    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }
    PhysicsWorld& World() { return engine->Module<PhysicsWorld>(); }

    // The size is the full extent: a box centred at y = -0.5 with height 1 has its top at y = 0.
    static GameObject& Box(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size,
                           bool trigger = false)
    {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }
    static GameObject& Sphere(Scene& scene, const std::string& name, const Vector3& position, float radius,
                              bool trigger = false)
    {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return object;
    }

    TestEngine engine;
};

} // namespace engine::testing
