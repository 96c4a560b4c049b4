/*
 * Gives animation tests a running engine with an active empty scene, a short way to create objects
 * in it, and comparisons with a tolerance for vectors and rotations. The constructor registers the
 * components and the scene before it loads that scene by name, so test bodies and derived
 * constructors can create objects at once.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Quorvane::Core::Animations
{

// A headless engine with the core's components registered and an empty scene loaded.
class AnimationsFixture : public ::testing::Test
{
protected:
    AnimationsFixture()
    {
        CoreRegistration::RegisterComponents(_engine->Components());
        _engine->Scenes().RegisterScene("Animations", [](engine::Scene&) {});
        _engine.LoadScene("Animations");
    }

    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr)
    {
        return _engine->Scenes().ActiveScene()->CreateGameObject(name, parent);
    }

    engine::testing::TestEngine _engine;
};

// The tolerance applies to each axis by itself, not to the distance between the two points.
inline void ExpectVectorNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rotations compared up to sign: q and -q are one rotation.
inline void ExpectRotationNear(const engine::Quaternion& actual, const engine::Quaternion& expected,
                               float tolerance = 1e-4f)
{
    const float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    // For unit quaternions the dot is the cosine of half the angle between them, so the tolerance
    // is not in degrees: 1e-4 lets about 1.6 degrees pass.
    EXPECT_NEAR(dot < 0.0f ? -dot : dot, 1.0f, tolerance);
}

} // namespace Quorvane::Core::Animations
