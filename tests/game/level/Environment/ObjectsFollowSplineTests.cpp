// Children of a parent move endlessly along a spline, spread evenly from its start, in the parent's plane, each
// turned at random or along the spline.

#include "engine/math/Quat.h"
#include "engine/splines/BezierKnot.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineContainer.h"
#include "engine/testing/AllocationCounter.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/level/Environment/ObjectsFollowSpline.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Environment/PropsFixture.h"

#include <cmath>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::ObjectsFollowSpline;
using Quorvane::Environment::RotationType;

// Tangents a third of the way along, so that the direction holds up to the ends.
engine::Spline Straight(const engine::Vector3& from, const engine::Vector3& to)
{
    // With the control points evenly spaced, the curve parameter grows in step with the distance:
    // from 0 to 10 they lie at 0, 3.33, 6.67 and 10. Equal ends give zero tangents and a spline of
    // no length, which the designer error test relies on.
    const engine::Vector3 third = (to - from) / 3.0f;
    return engine::Spline({engine::BezierKnot{from, -third, third}, engine::BezierKnot{to, -third, third}});
}

// A straight spline 10 units long along z, 1 unit up, and a parent of four children at 2 units a second; frames
// of a quarter second keep the distances exact.
class ObjectsFollowSplineTest : public PropsTest
{
protected:
    static constexpr float Length = 10.0f;

    // Wires everything but leaves Initialize to the test, so that a test can still replace a field
    // first.
    ObjectsFollowSplineTest()
    {
        // At 2 units a second this is 0.5 units a frame, which a float holds exactly, so distances
        // add up without drift.
        engine.SetFrameTime(0.25f);
        engine::GameObject& object = Scene().CreateGameObject("River");
        container = &object.AddComponent<engine::SplineContainer>();
        container->AddSpline(Straight({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, Length}));
        // The parent is left unmoved under the spline's object, so the children's local positions
        // can be compared directly with the spline's own coordinates.
        engine::GameObject& boats = Scene().CreateGameObject("Boats", &object.GetTransform());
        for (int i = 0; i < 4; ++i)
            Scene().CreateGameObject("Boat" + std::to_string(i), &boats.GetTransform());
        followers = &object.AddComponent<ObjectsFollowSpline>();
        SetField(*followers, "_spline", engine::Ref<engine::SplineContainer>(*container));
        SetField(*followers, "_movingObjectsParent", engine::Ref<engine::Transform>(boats.GetTransform()));
        // Equal ends leave the random draw a single outcome, so the distances can be foretold.
        SetField(*followers, "_speedRange", Quorvane::Helpers::RangeFloat{2.0f, 2.0f});
        parent = &boats.GetTransform();
    }

    // The index must be that of an existing child, since the result is dereferenced unchecked.
    engine::Transform& Child(int index) const { return *parent->GetChild(index); }

    engine::SplineContainer* container = nullptr;
    ObjectsFollowSpline* followers = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(ObjectsFollowSplineTest, ChildrenStartSpreadEvenlyAtHeightZeroAndKeepLooping)
{
    // Without sideways offset the children must sit on the line itself, at x 0.
    SetField(*followers, "_maxOffsetFromSpline", 0.0f);
    followers->Initialize();
    ASSERT_EQ(followers->MovingObjects().size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        const engine::Vector3& at = Child(i).LocalPosition();
        // The gap is the length divided by the count: 0, 2.5, 5 and 7.5. No child stands at 10,
        // because on a loop that is the same place as 0.
        EXPECT_NEAR(followers->MovingObjects()[static_cast<std::size_t>(i)]._passedDistance, Length * i / 4.0f, 1e-5f);
        EXPECT_NEAR(at.z, Length * i / 4.0f, 1e-3f) << "child " << i;
        EXPECT_NEAR(at.x, 0.0f, 1e-4f) << "child " << i;
        EXPECT_EQ(at.y, 0.0f) << "the spline stands 1 up, the children in the parent's plane";
    }
    // 3 s at 2 a second: the last one passes the end and comes round from the start.
    engine.Step(12);
    // Twelve frames of 0.5 units add 6: 0 and 2.5 become 6 and 8.5, while 5 and 7.5 reach 11 and
    // 13.5 and wrap to 1 and 3.5. The overshoot must be kept, as a reset to 0 would spoil the even
    // spacing.
    const float expected[] = {6.0f, 8.5f, 1.0f, 3.5f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(followers->MovingObjects()[static_cast<std::size_t>(i)]._passedDistance, expected[i], 1e-4f);
        EXPECT_NEAR(Child(i).LocalPosition().z, expected[i], 1e-3f) << "child " << i;
        EXPECT_EQ(Child(i).LocalPosition().y, 0.0f);
    }
}

TEST_F(ObjectsFollowSplineTest, SpeedsAndOffsetsAreDrawnFromTheirRanges)
{
    // Replaces the fixture's fixed speed before Initialize draws one for each child.
    SetField(*followers, "_speedRange", Quorvane::Helpers::RangeFloat{0.2f, 2.0f});
    SetField(*followers, "_maxOffsetFromSpline", 1.5f);
    followers->Initialize();
    // Offsets that all stayed at 0 would pass every bound below, so at least one child must be
    // clearly off the line.
    bool sideways = false;
    for (int i = 0; i < 4; ++i)
    {
        const auto& item = followers->MovingObjects()[static_cast<std::size_t>(i)];
        EXPECT_GE(item._moveSpeed, 0.2f);
        EXPECT_LE(item._moveSpeed, 2.0f);
        // The offset may fall on either side of the spline, hence the absolute value here and in
        // the position check.
        EXPECT_LE(std::abs(item._offsetFromCenter), 1.5f);
        // Straight along z: the side is x.
        EXPECT_NEAR(std::abs(Child(i).LocalPosition().x), std::abs(item._offsetFromCenter), 1e-3f);
        sideways = sideways || std::abs(item._offsetFromCenter) > 0.01f;
    }
    EXPECT_TRUE(sideways);
}

TEST_F(ObjectsFollowSplineTest, RotationIsRandomAtTheStartOrAlongTheSpline)
{
    struct Case
    {
        RotationType type;
        bool turnsAlong;
    };
    // Each case builds its own spline, parent and children, so no rotation carries over from the
    // case before.
    for (const Case c : {Case{RotationType::Random, false}, Case{RotationType::FollowSpline, true}})
    {
        engine::GameObject& object = Scene().CreateGameObject("Other");
        auto& other = object.AddComponent<engine::SplineContainer>();
        // Along x: looking along it is a quarter turn about y.
        other.AddSpline(Straight({0.0f, 0.0f, 0.0f}, {Length, 0.0f, 0.0f}));
        engine::GameObject& children = Scene().CreateGameObject("Children", &object.GetTransform());
        // The children begin tilted by 10 degrees about x. Neither expected result contains that
        // tilt, so the component must replace the rotation it finds and not add to it.
        for (int i = 0; i < 3; ++i)
            Scene()
                .CreateGameObject("Child", &children.GetTransform())
                .GetTransform()
                .SetLocalRotation(engine::Quat::Euler(10.0f, 0.0f, 0.0f));
        auto& moving = object.AddComponent<ObjectsFollowSpline>();
        SetField(moving, "_spline", engine::Ref<engine::SplineContainer>(other));
        SetField(moving, "_movingObjectsParent", engine::Ref<engine::Transform>(children.GetTransform()));
        SetField(moving, "_rotationType", c.type);
        // The x and z ranges are both 0 to 0, so a random start may turn a child about y alone, by
        // 20 to 60 degrees.
        SetField(moving, "_minStartRotation", engine::Vector3{0.0f, 20.0f, 0.0f});
        SetField(moving, "_maxStartRotation", engine::Vector3{0.0f, 60.0f, 0.0f});
        // Set in both cases but expected in one: a child following the spline gets the 15 degrees
        // about z, while a randomly turned child must keep z at 0.
        SetField(moving, "_additionalRotation", engine::Vector3{0.0f, 0.0f, 15.0f});
        moving.Initialize();
        EXPECT_EQ(moving.IsRandomRotation(), !c.turnsAlong);
        // The children move before the check, so a random start rotation must also survive the
        // per-frame updates.
        engine.Step(3);
        // The order matters, as quaternion products do not commute: with the heading on the left,
        // the 15 degrees roll the child about its own forward axis.
        const engine::Quaternion along =
            engine::Quat::Euler(0.0f, 90.0f, 0.0f) * engine::Quat::Euler(0.0f, 0.0f, 15.0f);
        for (int i = 0; i < 3; ++i)
        {
            const engine::Transform& child = *children.GetTransform().GetChild(i);
            if (c.turnsAlong)
            {
                EXPECT_LT(engine::Quat::Angle(child.LocalRotation(), along), 0.1f) << "child " << i;
                continue;
            }
            const engine::Vector3 euler = child.LocalEulerAngles();
            // A full turn counts as none: 360 becomes 720, whose remainder is 0.
            EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 0.01f);
            EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 0.01f);
            EXPECT_GE(euler.y, 20.0f - 0.01f);
            EXPECT_LE(euler.y, 60.0f + 0.01f);
        }
    }
}

TEST_F(ObjectsFollowSplineTest, MovingFramesAllocateNothing)
{
    followers->Initialize();
    // Two frames run first, so one-time work at the start is not counted.
    engine.Step(2);
    // Sixty frames cover 30 units, three rounds of the 10 unit spline, so the wrap at the end is
    // measured along with the plain movement.
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { engine.Step(60); }), 0u);
}

TEST_F(ObjectsFollowSplineTest, AZeroLengthSplineOrNoParentIsADesignerError)
{
    // Both knots fall on one point. The parent stays wired, so the length is the one thing left to
    // refuse.
    container->GetSpline(0) = Straight({2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f});
    ExpectMisconfigured([&] { followers->Initialize(); }, "ObjectsFollowSpline", "_spline");

    engine::GameObject& object = Scene().CreateGameObject("NoParent");
    object.AddComponent<engine::SplineContainer>().AddSpline(Straight({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}));
    // The spline field is left unset too, though a container sits on the same object; the error
    // must still name the parent.
    auto& orphan = object.AddComponent<ObjectsFollowSpline>();
    ExpectMisconfigured([&] { orphan.Initialize(); }, "ObjectsFollowSpline", "_movingObjectsParent");
}

} // namespace
} // namespace QuorvaneTests
