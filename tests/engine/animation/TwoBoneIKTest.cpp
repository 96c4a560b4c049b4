/*
 * Bends a two-part arm toward targets and checks that the hand gets there while both parts keep
 * their length. Most tests call the solver directly on three nested transforms; it works from the
 * pose it finds and changes it, so a test that tries several targets straightens the arm between
 * them. The last test runs the solver through its constraint component, frame by frame, after an
 * animator has posed the arm.
 */
#include "engine/animation/TwoBoneIK.h"

#include "AnimationTestRig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/math/Vec.h"

namespace engine::testing
{
namespace
{

// An arm along +X: shoulder at the origin, elbow at 1, hand at 2.
class TwoBoneIKTest : public AnimationFixture
{
protected:
    // Each joint is a child of the one before and sits 1 along its parent's X, so the arm's full
    // reach is 2.
    TwoBoneIKTest()
    {
        GameObject& s = ActiveScene().CreateGameObject("Shoulder");
        GameObject& e = ActiveScene().CreateGameObject("Elbow", &s.GetTransform());
        GameObject& h = ActiveScene().CreateGameObject("Hand", &e.GetTransform());
        e.GetTransform().SetLocalPosition(Vector3{1.0f, 0.0f, 0.0f});
        h.GetTransform().SetLocalPosition(Vector3{1.0f, 0.0f, 0.0f});
        shoulder = &s.GetTransform();
        elbow = &e.GetTransform();
        hand = &h.GetTransform();
    }

    // Sets only the position weight and leaves the other settings at their defaults. Quaternion
    // takes w first, so {1, 0, 0, 0} is no rotation.
    void Solve(const Vector3& target, const Vector3* hint = nullptr, float weight = 1.0f)
    {
        TwoBoneIK::Settings settings;
        settings.positionWeight = weight;
        TwoBoneIK::Solve(*shoulder, *elbow, *hand, target, Quaternion{1, 0, 0, 0}, hint, settings);
    }
    // Catches a solver that reaches the target by moving the joints instead of turning them.
    void ExpectLengthsKept()
    {
        EXPECT_NEAR(Vec::Distance(shoulder->Position(), elbow->Position()), 1.0f, 1e-4f);
        EXPECT_NEAR(Vec::Distance(elbow->Position(), hand->Position()), 1.0f, 1e-4f);
    }

    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
};

TEST_F(TwoBoneIKTest, ReachesTargetsWithinReach)
{
    // The targets are about 1.41, 0.71, 1.5 and 1.9 away, all inside the reach of 2.
    for (const Vector3 target : {Vector3{1, 1, 0}, Vector3{0.5f, 0, 0.5f}, Vector3{-1, 0.5f, 1}, Vector3{1.9f, 0, 0}})
    {
        // Without this reset each target would be solved from the bend the previous one left.
        shoulder->SetLocalRotation(Quaternion{1, 0, 0, 0});
        elbow->SetLocalRotation(Quaternion{1, 0, 0, 0});
        Solve(target);
        EXPECT_NEAR(Vec::Distance(hand->Position(), target), 0.0f, 1e-3f)
            << target.x << " " << target.y << " " << target.z;
        ExpectLengthsKept();
    }
}

TEST_F(TwoBoneIKTest, StretchesTowardATargetOutOfReach)
{
    const Vector3 target{3.0f, 4.0f, 0.0f}; // 5 away, the arm is 2 long
    Solve(target);
    // Two units along the direction to the target: 2 * 3/5 = 1.2 and 2 * 4/5 = 1.6.
    EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{1.2f, 1.6f, 0.0f}), 0.0f, 1e-3f);
    // Straight (to within the solver's margin below full reach): the elbow halfway.
    EXPECT_NEAR(Vec::Distance(elbow->Position(), Vector3{0.6f, 0.8f, 0.0f}), 0.0f, 1e-2f);
    ExpectLengthsKept();
}

TEST_F(TwoBoneIKTest, HintChoosesTheSideTheElbowBendsTo)
{
    for (const float side : {1.0f, -1.0f})
    {
        shoulder->SetLocalRotation(Quaternion{1, 0, 0, 0});
        elbow->SetLocalRotation(Quaternion{1, 0, 0, 0});
        const Vector3 hint{0.75f, side, 0.0f};
        // The target lies on the line of the straight arm, so the pose itself favours no side and
        // the hint has to decide.
        Solve(Vector3{1.2f, 0.0f, 0.0f}, &hint);
        EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{1.2f, 0, 0}), 0.0f, 1e-3f);
        // With both parts 1 long and the hand at 1.2, the elbow is at x = 0.6 and sqrt(1 - 0.36) =
        // 0.8 off the line. Multiplying by `side` makes that positive for both hints.
        EXPECT_GT(elbow->Position().y * side, 0.5f);
    }
}

TEST_F(TwoBoneIKTest, WeightBlendsFromThePose)
{
    Solve(Vector3{1.0f, 1.0f, 0.0f}, nullptr, 0.0f);
    EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{2, 0, 0}), 0.0f, 1e-5f);
    // The weight blends the hand's goal, halfway from (2, 0, 0) to (0, 2, 0). Blending the joint
    // rotations instead would leave the arm straight, with its hand near (1.41, 1.41).
    Solve(Vector3{0.0f, 2.0f, 0.0f}, nullptr, 0.5f);
    EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{1, 1, 0}), 0.0f, 1e-3f);
}

TEST_F(TwoBoneIKTest, ConstraintAppliesAfterTheAnimatorPosesTheArm)
{
    // The animator keeps the arm straight along +X every frame; the constraint then pulls the hand up.
    AnimationClip& clip = NewClip("Hold", 1.0f, true);
    // The empty path is the animator's own object, here the shoulder.
    clip.AddRotationKey("", 0.0f, Quaternion{1, 0, 0, 0});
    clip.AddRotationKey("Elbow", 0.0f, Quaternion{1, 0, 0, 0});
    AnimatorController& c = NewController();
    c.AddState(c.AddLayer("Base"), "Hold", &clip);
    shoulder->GetGameObject().AddComponent<Animator>().SetRuntimeAnimatorController(&c);
    GameObject& target = ActiveScene().CreateGameObject("Stack");
    target.GetTransform().SetPosition(Vector3{1.0f, 1.0f, 0.0f});
    auto& ik = shoulder->GetGameObject().AddComponent<TwoBoneIKConstraint>();
    ik.SetBones(shoulder, elbow, hand);
    ik.SetTarget(&target.GetTransform());
    // The animator straightens the arm again each frame, so the constraint must act after it every
    // time, not just once.
    for (int i = 0; i < 3; ++i)
    {
        engine.Step();
        EXPECT_NEAR(Vec::Distance(hand->Position(), target.GetTransform().Position()), 0.0f, 1e-3f);
    }
    // With no weight the animator's straight pose shows again, so nothing of the earlier bend is
    // left over.
    ik.SetWeight(0.0f);
    engine.Step();
    EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{2, 0, 0}), 0.0f, 1e-5f);
    Object::Destroy(target);
    ik.SetWeight(1.0f);
    engine.Step(2); // a missing target leaves the pose alone
    EXPECT_NEAR(Vec::Distance(hand->Position(), Vector3{2, 0, 0}), 0.0f, 1e-5f);
}

} // namespace
} // namespace engine::testing
