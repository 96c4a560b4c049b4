/*
 * Checks a component that turns its object about x until it matches a target's tilt. Each case
 * builds a turned parent, a target outside it and a follower below it, then reads the angle
 * shortly after the start and again once it has settled.
 */
#include "BonesFixture.h"
#include "game/characters/Animation/TransformMoveToLocalTarget.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::TransformMoveToLocalTarget;

struct TiltCase
{
    const char* name;
    float targetTilt; // about x in the follower's parent, degrees
    float expected;   // where the follower settles
    bool identity;    // below the threshold: no rotation at all
};

class FollowTilt : public BonesFixture, public ::testing::WithParamInterface<TiltCase>
{
};

TEST_P(FollowTilt, TheFollowerTakesTheTargetsTiltAboutXSeenFromItsParentTheShortWay)
{
    const TiltCase& c = GetParam();
    engine::GameObject& parent = Scene().CreateGameObject("Cart");
    parent.GetTransform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject& target = Scene().CreateGameObject("Wheel");
    // The parent's rotation comes first in the product, so seen from the parent its 90 degree turn
    // cancels out and only the tilt about x is left.
    target.GetTransform().SetRotation(parent.GetTransform().Rotation() * engine::Quat::Euler(c.targetTilt, 0.0f, 0.0f));
    engine::GameObject& follower = Scene().CreateGameObject("Shaft", &parent.GetTransform());
    auto& follow = follower.AddComponent<TransformMoveToLocalTarget>();
    SetField(follow, "_targetToReach", engine::Ref<engine::Transform>(&target.GetTransform()));

    engine.Step(5);
    EXPECT_LT(std::abs(follow.CurrentRotation()), std::abs(c.expected) * 0.9f + 0.001f) << "smoothed over 0.5 s";
    // Twelve times the 0.5 s smoothing, enough for the remaining difference to fall below the
    // tolerance.
    engine.StepSeconds(6.0);
    EXPECT_NEAR(follow.CurrentRotation(), c.expected, 0.01f);
    const engine::Quaternion expected =
        c.identity ? engine::Quat::Identity : engine::Quat::AngleAxis(c.expected, engine::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(engine::Quat::Angle(follower.GetTransform().LocalRotation(), expected), 0.0f, 0.01f);
    if (c.identity)
    {
        EXPECT_EQ(follower.GetTransform().LocalRotation(), engine::Quat::Identity);
    }
}

// Minus 30 must stay -30 and not become 330. At 0.05 the reported angle still follows the target,
// while the transform is left at exactly identity.
INSTANTIATE_TEST_SUITE_P(Tilts, FollowTilt,
                         ::testing::Values(TiltCase{"Forward", 25.0f, 25.0f, false},
                                           TiltCase{"BackTheShortWay", -30.0f, -30.0f, false},
                                           TiltCase{"BelowTheThreshold", 0.05f, 0.05f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
