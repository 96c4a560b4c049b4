/*
 * Checks two movers that bring a transform to a target position and rotation, one at constant
 * speed and one with smoothing. Each test initializes a mover on the fixture's object, gives it a
 * target with MoveTo, drives it by calling UpdateMovement by hand and then reads the transform.
 * The constant mover gets literal time steps, while the smooth one is stepped together with the
 * engine's clock where its course over time matters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Animations/GenericMovement/SimpleConstantMovement.h"
#include "game/core/Animations/GenericMovement/SimpleSmoothMovement.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Quorvane::Environment::SimpleMovement
{
namespace
{

// Sets one float field the way content would.
template <class T> void SetField(T& target, std::string_view name, float value)
{
    // Reflect presents the target's fields to this visitor, which writes to the one that matches.
    // That reaches fields for which the tests have no setter.
    struct Setter final : engine::FieldVisitor
    {
        std::string_view name;
        float value;
        bool found = false;
        void Visit(std::string_view field, const engine::FieldType& type, void* data) override
        {
            // The kind is checked before the cast because `data` is untyped. A field with the
            // right name but another type is left alone and counts as not found.
            if (field == name && type.kind == engine::FieldKind::Float)
            {
                *static_cast<float*>(data) = value;
                found = true;
            }
        }
    } setter;
    setter.name = name;
    setter.value = value;
    target.Reflect(setter);
    // Catches a misspelt or renamed field, which would otherwise leave the default in place
    // unnoticed. A failed assertion returns from this helper only; the calling test runs on.
    ASSERT_TRUE(setter.found) << name;
}

// The result is in degrees, and so are the tolerances used with it.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b)
{
    return engine::Quat::Angle(a, b);
}

class SimpleMovementTest : public ::testing::Test
{
protected:
    SimpleMovementTest()
    {
        _engine->Scenes().RegisterScene("Movers", [](engine::Scene&) {});
        _engine.LoadScene("Movers");
        // The scene owns the object, so this pointer is good only while the scene stays loaded.
        // The load has to come first, as the object is created in the active scene.
        _moved = &_engine->Scenes().ActiveScene()->CreateGameObject("Moved").GetTransform();
    }

    engine::testing::TestEngine _engine;
    engine::Transform* _moved = nullptr;
};

TEST_F(SimpleMovementTest, BothMoversHoldTheObjectWhereItIsUntilTold)
{
    const engine::Vector3 position{1.0f, 2.0f, 3.0f};
    const engine::Quaternion rotation = engine::Quat::Euler(10.0f, 20.0f, 30.0f);
    _moved->SetPositionAndRotation(position, rotation);
    _engine.Step();

    SimpleConstantMovement constant;
    constant.Initialize(*_moved);
    // Initialize takes the current position as the target. An update before any MoveTo therefore
    // has nowhere to go, instead of pulling the object to the origin.
    EXPECT_EQ(constant.TargetPosition(), position);
    constant.UpdateMovement(0.5f);
    SimpleSmoothMovement smooth;
    smooth.Initialize(*_moved);
    smooth.UpdateMovement(0.5f);

    EXPECT_NEAR(engine::Vec::Distance(_moved->Position(), position), 0.0f, 1e-5f);
    EXPECT_NEAR(AngleBetween(_moved->Rotation(), rotation), 0.0f, 0.01f);
}

// Relies on the mover's default speeds, which come out as 5 units and 90 degrees per second.
TEST_F(SimpleMovementTest, ConstantMoverReachesTenUnitsAndHalfATurnInTwoSeconds)
{
    SimpleConstantMovement movement;
    movement.Initialize(*_moved);
    const engine::Vector3 targetPosition{10.0f, 0.0f, 0.0f};
    const engine::Quaternion targetRotation = engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    movement.MoveTo(targetPosition, targetRotation);
    // Moving to a target writes nothing until the next update.
    EXPECT_EQ(_moved->Position(), engine::Vector3(0.0f));

    // Each half second adds 2.5 units and takes 45 degrees off the remaining angle, so after the
    // third step x is 7.5 and 45 degrees are left. The angle is measured to the target because a
    // half turn may go either way round.
    for (int step = 1; step <= 3; ++step)
    {
        movement.UpdateMovement(0.5f);
        EXPECT_NEAR(_moved->Position().x, 2.5f * static_cast<float>(step), 1e-4f);
        EXPECT_NEAR(AngleBetween(_moved->Rotation(), targetRotation), 180.0f - 45.0f * static_cast<float>(step), 0.05f);
    }
    // The fourth half second completes the two seconds and must land on the target without
    // overshooting.
    movement.UpdateMovement(0.5f);
    EXPECT_NEAR(engine::Vec::Distance(_moved->Position(), targetPosition), 0.0f, 1e-5f);
    EXPECT_NEAR(AngleBetween(_moved->Rotation(), targetRotation), 0.0f, 0.05f);
}

TEST_F(SimpleMovementTest, ConstantMoverStopsWritingOnceAtTheTarget)
{
    SimpleConstantMovement movement;
    movement.Initialize(*_moved);
    movement.MoveTo({1.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    // One unit takes far less than this second at the default speed, so the mover has arrived
    // before the nudges begin.
    movement.UpdateMovement(1.0f);

    // Nudged by less than the arrival distance: left alone.
    const engine::Vector3 nudged{1.000001f, 0.0f, 0.0f};
    // About a millionth of a unit off. Exact equality afterwards shows that the mover wrote
    // nothing, since a write would have put back 1.0.
    _moved->SetPosition(nudged);
    movement.UpdateMovement(1.0f);
    EXPECT_EQ(_moved->Position(), nudged);

    // Farther off: brought back.
    _moved->SetPosition({1.01f, 0.0f, 0.0f});
    movement.UpdateMovement(1.0f);
    // Compared exactly: the mover puts the object on the target itself, not merely near it.
    EXPECT_EQ(_moved->Position(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(SimpleMovementTest, SmoothMoverLeavesTheRotationAloneOnAFrameOfNoTime)
{
    SimpleSmoothMovement movement;
    SetField(movement, "_rotateSmoothTime", 0.2f);
    movement.Initialize(*_moved);
    movement.MoveTo(engine::Vector3(0.0f), engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    // States the precondition that the engine's clock shows no elapsed time either, so both it and
    // the argument passed to the mover are zero.
    ASSERT_EQ(engine::Time::DeltaTime(), 0.0f); // no frame has run yet
    movement.UpdateMovement(0.0f);
    EXPECT_NEAR(AngleBetween(_moved->Rotation(), engine::Quat::Identity), 0.0f, 1e-4f);
}

TEST_F(SimpleMovementTest, SmoothMoverClosesInAndSettlesOnTheTarget)
{
    SimpleSmoothMovement movement;
    SetField(movement, "_moveSmoothTime", 0.2f);
    SetField(movement, "_rotateSmoothTime", 0.2f);
    movement.Initialize(*_moved);
    const engine::Vector3 targetPosition{4.0f, 0.0f, -2.0f};
    const engine::Quaternion targetRotation = engine::Quat::Euler(0.0f, 120.0f, 0.0f);
    movement.MoveTo(targetPosition, targetRotation);

    float lastDistance = engine::Vec::Distance(_moved->Position(), targetPosition);
    float lastAngle = AngleBetween(_moved->Rotation(), targetRotation);
    // In the first ten frames both distance and angle must shrink every time, which rules out a
    // stall, an overshoot that grows, or a step backwards.
    for (int frame = 0; frame < 10; ++frame)
    {
        // The engine steps first, so that DeltaTime belongs to the frame that the mover is about
        // to handle.
        _engine.Step();
        movement.UpdateMovement(engine::Time::DeltaTime());
        const float distance = engine::Vec::Distance(_moved->Position(), targetPosition);
        const float angle = AngleBetween(_moved->Rotation(), targetRotation);
        EXPECT_LT(distance, lastDistance);
        EXPECT_LT(angle, lastAngle);
        lastDistance = distance;
        lastAngle = angle;
    }
    // No strict decrease is asked for here: once the object has settled, two frames may give equal
    // distances. Only the state after 180 frames in all is checked.
    for (int frame = 0; frame < 170; ++frame)
    {
        _engine.Step();
        movement.UpdateMovement(engine::Time::DeltaTime());
    }
    EXPECT_NEAR(engine::Vec::Distance(_moved->Position(), targetPosition), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(_moved->Rotation(), targetRotation), 0.0f, 0.1f);
    // The rotation stays a unit quaternion.
    EXPECT_NEAR(glm::length(_moved->Rotation()), 1.0f, 1e-4f);
}

TEST_F(SimpleMovementTest, SmoothMoverTeleportsToItsTarget)
{
    SimpleSmoothMovement movement;
    movement.Initialize(*_moved);
    const engine::Quaternion targetRotation = engine::Quat::Euler(0.0f, 45.0f, 0.0f);
    movement.MoveTo({3.0f, 1.0f, 0.0f}, targetRotation);
    // MoveTo only stores the target, so the jump comes from this call alone, with no update and no
    // time passing.
    movement.TeleportToTargetPositionAndRotation();
    EXPECT_NEAR(engine::Vec::Distance(_moved->Position(), {3.0f, 1.0f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(AngleBetween(_moved->Rotation(), targetRotation), 0.0f, 0.01f);
}

} // namespace
} // namespace Quorvane::Environment::SimpleMovement
