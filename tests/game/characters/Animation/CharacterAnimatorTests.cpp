/*
 * Plays states through the character's driver and checks the layer weights, states, transitions
 * and float parameters that arrive in the animator. Layer 0 shows locomotion and full-body states,
 * layer 1 the upper body, whose weight fades in and out. The movement stands or walks, and the
 * driver picks a locomotion state from it through the override sets. A full-body custom state
 * holds while the character stands but gives way to walking, unless it is unstoppable. States can
 * be read right after a play call, while weights and locomotion need frames, which are 0.05 s
 * long.
 */
#include "AnimatorFixture.h"
#include "game/characters/Animation/AnimationOverride.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/characters/Animation/LayerAnimator.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::CharacterAnimationLayer;
using Quorvane::Characters::CharacterCustomAnimation;

// Index of the upper-body layer; 0 is the full-body one.
constexpr int Upper = 1;

TEST_F(AnimatorFixture, UpperBodyFadesInOverAThirdOfASecondAndOutOverSixTenthsRecordingIdle)
{
    driver->PlayCustomAnimation(Hash("TreeCut"), CharacterAnimationLayer::UpperBody, 1.0f);
    EXPECT_TRUE(driver->InCustomAnimation(Upper));
    engine.Step(3); // 0.15 s of 0.3 s
    EXPECT_NEAR(animator->GetLayerWeight(Upper), 0.5f, 1e-4f);
    engine.Step(3);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Upper), 1.0f);
    EXPECT_EQ(Shown(Upper), Hash("TreeCut"));

    // Playing None ends the custom state at once, and the layer shows Idle while its weight is
    // still fading out.
    driver->PlayCustomAnimation(AnimationsCharacter::NoneAnimation, CharacterAnimationLayer::UpperBody, 1.0f);
    EXPECT_FALSE(driver->InCustomAnimation(Upper));
    EXPECT_EQ(Shown(Upper), Hash("Idle"));
    engine.Step(6); // 0.3 s of 0.6 s
    EXPECT_NEAR(animator->GetLayerWeight(Upper), 0.5f, 1e-4f);
    engine.Step(6);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Upper), 0.0f);
}

TEST_F(AnimatorFixture, ReversingAFadeStartsFromTheWeightReached)
{
    driver->PlayCombatAnimation(Hash("TreeCut"));
    engine.Step(3); // weight 0.5
    // Idle on the upper body counts as leaving the custom state, so this starts a fade-out from
    // 0.5.
    driver->PlayCustomAnimation(Hash("Idle"), CharacterAnimationLayer::UpperBody, 1.0f);
    engine.Step(6); // half of 0.6 s from 0.5
    // The full 0.6 s is spent on the 0.5 that is left, so half the time leaves 0.25. At a fixed
    // rate of 1 per 0.6 s the weight would already be 0.
    EXPECT_NEAR(animator->GetLayerWeight(Upper), 0.25f, 1e-4f);
}

TEST_F(AnimatorFixture, PlayingTheSameStateNeitherRestartsNorClearsTheStopFlag)
{
    driver->PlayJobAnimation("TreeCut");
    // 0.3 s let the first cross-fade finish, so a transition seen below could come from the second
    // play alone.
    engine.Step(6);
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    driver->SetStopCurrentCustomAnimationOnEnd(true);
    driver->PlayJobAnimation("TreeCut");
    EXPECT_TRUE(driver->StopCurrentCustomAnimationOnEnd());
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time);

    driver->PlayJobAnimation("Waving");
    EXPECT_FALSE(driver->StopCurrentCustomAnimationOnEnd());
}

TEST_F(AnimatorFixture, CrossFadeTimesFollowTheMultiplierAndZeroJumps)
{
    // 0.2 s for Waving times 2 gives 0.4, while None below has 0.3 s of its own and a multiplier
    // of 1.
    driver->PlayCustomAnimation(Hash("Waving"), CharacterAnimationLayer::FullBody, 2.0f);
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).duration, 0.4f, 1e-5f);
    engine.Step(10);
    driver->PlayCustomAnimation(Hash("None"), CharacterAnimationLayer::FullBody, 1.0f);
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).duration, 0.3f, 1e-5f);
    engine.Step(10);
    driver->PlayCustomAnimation(Hash("TreeCut"), CharacterAnimationLayer::FullBody, 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Hash("TreeCut"));
}

struct OverrideCase
{
    const char* name;
    bool sprint;
    bool combat;
    bool pushing;
    const char* standing;
    const char* walking;
};

// The order is sprint over combat over pushing, settled state by state: the sprint set has nothing
// for Idle, so with sprint and combat on the character stands in Idle_Combat but moves in
// Sprinting.
TEST_F(AnimatorFixture, OverrideSetsReplaceLocomotionByPriority)
{
    const OverrideCase cases[] = {
        {"none", false, false, false, "Idle", "Moving"},
        {"sprint", true, false, false, "Idle", "Sprinting"},
        {"combat", false, true, false, "Idle_Combat", "Moving_Combat"},
        {"pushing", false, false, true, "IdlePushing", "MovingPushing"},
        {"sprint and combat", true, true, false, "Idle_Combat", "Sprinting"},
        {"combat and pushing", false, true, true, "Idle_Combat", "Moving_Combat"},
        {"all", true, true, true, "Idle_Combat", "Sprinting"},
    };
    for (const OverrideCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        driver->SetIsSprinting(c.sprint);
        driver->SetInCombatMode(c.combat);
        driver->SetIsPushing(c.pushing);
        movement->Stand();
        engine.Step(2);
        EXPECT_EQ(Shown(), Hash(c.standing));
        movement->Walk(4.0f);
        engine.Step(2);
        EXPECT_EQ(Shown(), Hash(c.walking));
        movement->Stand();
        engine.Step(2);
    }
}

TEST_F(AnimatorFixture, CombatOffWhileStandingInCombatIdleCrossFadesToIdle)
{
    driver->SetInCombatMode(true);
    EXPECT_EQ(Shown(), Hash("Idle_Combat"));
    // Lets the fade into Idle_Combat end, so the 0.3 s read below belongs to the fade back to
    // Idle.
    engine.Step(10);
    driver->SetInCombatMode(false);
    EXPECT_EQ(Shown(), Hash("Idle"));
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).duration, 0.3f, 1e-5f);
    // The opposite stays in place of the set and maps nothing else.
    EXPECT_EQ(driver->GetOverriddenOrDefaultAnimation(Hash("Idle")), Hash("Idle"));
    EXPECT_EQ(driver->GetOverriddenOrDefaultAnimation(Hash("Idle_Combat")), Hash("Idle"));
}

TEST(AnimationOverrideDataTest, OppositeOfTheOppositeIsTheOriginAndLookupsMissWithAZeroedPair)
{
    using Quorvane::Characters::AnimationSwitchData;
    using Quorvane::Characters::Animations::AnimationOverride;
    auto& combat = AnimationOverride::ToCombat();
    EXPECT_EQ(&combat.GetOppositeCached().GetOppositeCached(), &combat);
    EXPECT_EQ(combat.GetOppositeCached().Priority(), AnimationOverride::TO_COMBAT_PRIORITY);
    // Starts with values other than zero, so the zeros after the miss prove that the lookup wrote
    // them.
    AnimationSwitchData pair{1, 2, 3.0f};
    EXPECT_FALSE(combat.HasOverriddenAnimation(AnimationsCharacter::Sprinting, pair));
    EXPECT_EQ(pair.NewAnimation, 0);
    EXPECT_EQ(pair.TransitionTime, 0.0f);
    ASSERT_TRUE(combat.GetOppositeCached().HasOverriddenAnimation(AnimationsCharacter::MovingCombat, pair));
    EXPECT_EQ(pair.NewAnimation, AnimationsCharacter::Moving);
    EXPECT_FLOAT_EQ(pair.TransitionTime, 0.15f);
}

TEST_F(AnimatorFixture, LocomotionAgainstJobAndUnstoppableStates)
{
    // Standing keeps a full-body job animation.
    driver->PlayJobAnimation("TreeCut");
    engine.Step(4);
    EXPECT_EQ(Shown(), Hash("TreeCut"));
    EXPECT_TRUE(driver->CurrentAnimationIs(Hash("TreeCut")));
    // Walking replaces it at once.
    movement->Walk(4.0f);
    engine.Step();
    EXPECT_EQ(Shown(), Hash("Moving"));
    EXPECT_FALSE(driver->InCustomAnimation(0));

    // An unstoppable state stays, walking or standing, until the next custom play.
    driver->PlayCustomAnimationUnstoppable(Hash("Death_Left_1"), CharacterAnimationLayer::FullBody, 1.0f);
    engine.Step(4);
    EXPECT_EQ(Shown(), Hash("Death_Left_1"));
    movement->Stand();
    engine.Step(4);
    EXPECT_EQ(Shown(), Hash("Death_Left_1"));
    EXPECT_TRUE(driver->IsUnstoppableAnimation());
    // An ordinary custom play drops the unstoppable flag even when it plays Idle, and walking can
    // take over again.
    driver->PlayCustomAnimation(Hash("Idle"), CharacterAnimationLayer::FullBody, 1.0f);
    EXPECT_FALSE(driver->IsUnstoppableAnimation());
    movement->Walk(4.0f);
    engine.Step();
    EXPECT_EQ(Shown(), Hash("Moving"));
}

TEST_F(AnimatorFixture, LocomotionFeedsTheLocalVelocityAsAFractionOfTheForwardSpeed)
{
    // Turned to face +x, a walk along +z is a walk to its left.
    movement->RotationMesh()->SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
    // 2 is half the forward speed of 4, and +z lies to the left of someone facing +x, which gives
    // -0.5 on X and nothing on Z.
    movement->Walk(2.0f);
    engine.StepSeconds(2.0);
    EXPECT_NEAR(animator->GetFloat("VelocityX"), -0.5f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("VelocityZ"), 0.0f, 1e-3f);
}

TEST_F(AnimatorFixture, ASlowWalkStillFeedsTheLeastMovingMagnitude)
{
    movement->Walk(0.48f); // 0.12 of the forward speed: moving, below 0.15
    engine.StepSeconds(2.0);
    EXPECT_EQ(Shown(), Hash("Moving"));
    EXPECT_NEAR(animator->GetFloat("VelocityZ"), 0.15f, 1e-3f);
}

TEST_F(AnimatorFixture, AMovementWithoutForwardSpeedFeedsZero)
{
    // The velocity is fed as a fraction of this speed. With 0 there is no fraction to form, so the
    // parameters must be exactly 0, not infinite or NaN, and the character stays in Idle though it
    // walks.
    SetField(*movementData, "_forwardMoveSpeed", 0.0f);
    movement->Walk(2.0f);
    engine.Step(10);
    EXPECT_EQ(animator->GetFloat("VelocityX"), 0.0f);
    EXPECT_EQ(animator->GetFloat("VelocityZ"), 0.0f);
    EXPECT_EQ(Shown(), Hash("Idle"));
}

TEST_F(AnimatorFixture, ClipEventsReachTheDriverWithTheActiveState)
{
    std::vector<std::string> journal;
    auto actionCompleted = [&](Quorvane::Characters::Animations::CharacterAnimator&, int hash)
    { journal.push_back(hash == Hash("TreeCut") ? "Action:TreeCut" : "Action:other"); };
    auto ended = [&](Quorvane::Characters::Animations::CharacterAnimator&, int hash) {
        journal.push_back(hash == Hash("TreeCut") ? "Ended:TreeCut"
                                                  : (hash == Hash("Idle") ? "Ended:Idle" : "Ended:?"));
    };
    using EventAction = Quorvane::Helpers::Action<Quorvane::Characters::Animations::CharacterAnimator&, int>;
    driver->AnimationActionCompleted.Add(EventAction::Of(actionCompleted));
    driver->AnimationEnded.Add(EventAction::Of(ended));

    // A multiplier of 0 skips the cross-fade, so the clip runs from its start and 1.02 s just
    // passes its end.
    driver->PlayCustomAnimation(Hash("TreeCut"), CharacterAnimationLayer::FullBody, 0.0f);
    engine.StepSeconds(1.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"Action:TreeCut", "Ended:TreeCut"}));
    // Without stop-on-end the finished state is kept and its clip goes round again.
    EXPECT_EQ(Shown(), Hash("TreeCut"));

    // With stop-on-end the end returns the layer to idle before it is told.
    driver->SetStopCurrentCustomAnimationOnEnd(true);
    // One more round. The layer has already left TreeCut when the end is reported, hence
    // Ended:Idle and not Ended:TreeCut.
    engine.StepSeconds(1.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Action:TreeCut", "Ended:TreeCut", "Action:TreeCut", "Ended:Idle"}));
    EXPECT_EQ(Shown(), Hash("Idle"));
    EXPECT_FALSE(driver->InCustomAnimation(0));
}

TEST_F(AnimatorFixture, CombatWindowEventsAreForwarded)
{
    int started = 0;
    int endedCount = 0;
    auto onStarted = [&](Quorvane::Characters::Animations::CharacterAnimator&) { ++started; };
    auto onEnded = [&](Quorvane::Characters::Animations::CharacterAnimator&) { ++endedCount; };
    using WindowAction = Quorvane::Helpers::Action<Quorvane::Characters::Animations::CharacterAnimator&>;
    driver->CombatAnimationStarted.Add(WindowAction::Of(onStarted));
    driver->CombatAnimationEnded.Add(WindowAction::Of(onEnded));
    engine::MessageArgs args;
    events->GetGameObject().SendMessage("OnCombatAttackAnimationStarted", args);
    events->GetGameObject().SendMessage("OnCombatAttackAnimationEnded", args);
    // Ends are passed on without being paired with a start, so a second one counts too.
    events->GetGameObject().SendMessage("OnCombatAttackAnimationEnded", args);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(endedCount, 2);
}

TEST_F(AnimatorFixture, CustomAnimationQueriesOnUnusedAndNegativeLayers)
{
    EXPECT_FALSE(driver->InCustomAnimation(5));
    EXPECT_FALSE(driver->InCustomAnimation(-1));
    // Starts at 7 to show that the call writes 0 when no layer is in a custom state.
    int layer = 7;
    EXPECT_FALSE(driver->InCustomAnimation(&layer));
    EXPECT_EQ(layer, 0);
    driver->PlayCombatAnimation(Hash("TreeCut"));
    driver->PlayJobAnimation("Waving");
    EXPECT_TRUE(driver->InCustomAnimation(&layer));
    // Both layers are in a custom state now. This overload reports 1, while the active animation
    // below comes from layer 0, so the two must not be taken for the same layer.
    EXPECT_EQ(layer, 1);
    // The lowest layer in a custom state is the active one.
    EXPECT_EQ(driver->GetActiveAnimationHash(), Hash("Waving"));
}

TEST_F(AnimatorFixture, MultipliersSetTheSpeedParameters)
{
    Quorvane::Characters::CharacterMultipliersStaticData data;
    SetField(data, "_treeCutSpeedMultiplier", 1.5f);
    SetField(data, "_defaultAttackSpeedMultiplier", 2.0f);
    SetField(data, "_legAttackSpeedMultiplier", 0.5f);
    driver->ApplyMultipliers(&data);
    EXPECT_FLOAT_EQ(animator->GetFloat("TreeCutSpeedMultiplier"), 1.5f);
    // Multiplies the combat speeds already applied: 2 x 3 = 6 and 0.5 x 3 = 1.5.
    driver->SetCombatAnimationsAdditionalMultiplier(3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("DefaultAttackSpeedMultiplier"), 6.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("LegAttackSpeedMultiplier"), 1.5f);
    driver->PlayCombatAnimation(Hash("TreeCut"));
    // Brings the upper body to full weight; the call below then drops it to 0 without a fade or a
    // frame.
    engine.Step(6);
    driver->DisableAllLayersExceptDefault();
    EXPECT_EQ(animator->GetLayerWeight(Upper), 0.0f);
}

struct CustomAnimationCase
{
    Quorvane::Characters::AnimationType type;
    const char* name;
    int layer;
    std::size_t listSize;
};

TEST_F(AnimatorFixture, CustomAnimationsPlayOnTheLayerOfTheirType)
{
    const CustomAnimationCase cases[] = {
        {Quorvane::Characters::AnimationType::JobAnimations, "TreeCut", 0, 10},
        {Quorvane::Characters::AnimationType::CustomAnimations, "Waving", 0, 4},
        {Quorvane::Characters::AnimationType::JobUpperBodyAnimaions, "TreeCut", 1, 2},
    };
    for (const CustomAnimationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CharacterCustomAnimation custom;
        // The type picks both the list of names and the layer, so TreeCut plays on layer 0 as a
        // job and on layer 1 as an upper-body job.
        SetField(custom, "_animationType", c.type);
        SetField(custom, "_animationName", std::string(c.name));
        EXPECT_EQ(custom.AnimationsList().size(), c.listSize);
        EXPECT_TRUE(custom.IsSameAnimation(Hash(c.name)));
        custom.PlayAnimationFor(*driver);
        EXPECT_TRUE(driver->InCustomAnimation(c.layer));
        // Has to reach the layer of the same type; otherwise the upper-body case would stay in its
        // custom state.
        custom.PlayNoneAnimationFor(*driver);
        EXPECT_FALSE(driver->InCustomAnimation(c.layer));
    }
}

TEST_F(AnimatorFixture, NothingRunsBeforeInitialize)
{
    engine::GameObject& other = Scene().CreateGameObject("Other");
    auto& idle = other.AddComponent<CharacterDirectionAnimator>();
    // It has a movement that walks, so the missing Initialize is what keeps its velocity at 0.
    idle.SetMovement(movement);
    movement->Walk(4.0f);
    engine.Step(3);
    EXPECT_FALSE(idle.IsInitialized());
    EXPECT_EQ(idle.CurrentVelocity().z, 0.0f);
}

} // namespace
} // namespace QuorvaneTests
