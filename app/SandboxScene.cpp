/*
 * Registers a scene with two objects that move by themselves, one turning and one circling, driven
 * by the engine's clock.
 */
#include "app/SandboxScene.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

#include <cmath>
#include <string>

namespace Quorvane::App
{

namespace
{
class Spinner final : public engine::Component
{
protected:
    // Scaled by the frame's length to turn at the same speed at any frame rate: a step of 1/60 s
    // adds 1.5.
    void Update() override { GetTransform().Rotate(engine::Vector3{0.0f, 90.0f * engine::Time::DeltaTime(), 0.0f}); }
};

class CircleMover final : public engine::Component
{
protected:
    void Update() override
    {
        // The position is computed from the time, not added up, so no error builds up. It starts
        // at (3, 0, 0) and goes round in about 6.28 s.
        float t = engine::Time::TimeSinceStart();
        GetTransform().SetPosition(engine::Vector3{std::cos(t) * 3.0f, 0.0f, std::sin(t) * 3.0f});
    }
};
} // namespace

void RegisterSandbox(engine::Engine& engine)
{
    engine.Scenes().RegisterScene(std::string(SandboxSceneName), [](engine::Scene& scene) {
        scene.CreateGameObject("Spinner").AddComponent<Spinner>();
        scene.CreateGameObject("Mover").AddComponent<CircleMover>();
    });
}

} // namespace Quorvane::App
