// The reward poses of the characters' animator as claims and hires play them on the hero: a chest's claim and a
// soldier's upgrade lift the reward over the head (held until the claim) and lower it again, ending the custom
// animation; a weapon's claim cheers on the upper body. Each plays without a warning, and the raised arms show.

#include "ContentFixture.h"
#include "engine/core/Transform.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/AnimationsCharacter.h"

#include <gtest/gtest.h>

namespace
{

using Quorvane::Characters::CharacterAnimationLayer;
using Quorvane::Characters::CharacterAnimator;
using Quorvane::Helpers::AnimationsCharacter;

class HeroRewardAnimationsTest : public QuorvaneTests::ContentFixture
{
protected:
    HeroRewardAnimationsTest()
    {
        t.LoadScene("WorldSandbox");
        t.Step();
        hero = &On<Quorvane::Characters::Player>("Hero");
        animator = hero->GetCharacterAnimator();
        arm = hero->GetTransform().Find("Visual/Hips/Spine/ArmR");
        t.Logs().Clear();
    }

    // How high the right hand's arm points: 1 straight up, -1 hanging down.
    float ArmUp() const { return (arm->Rotation() * engine::Vector3{0.0f, -1.0f, 0.0f}).y; }

    Quorvane::Characters::Player* hero = nullptr;
    CharacterAnimator* animator = nullptr;
    engine::Transform* arm = nullptr;
};

TEST_F(HeroRewardAnimationsTest, AClaimLiftsTheRewardOverTheHeadHoldsItAndLowersItEndingTheCustomAnimation)
{
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(arm, nullptr);
    EXPECT_LT(ArmUp(), -0.5f) << "the arm hangs at the start";

    animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardStart, CharacterAnimationLayer::FullBody, 1.0f);
    t.StepSeconds(2.0);
    EXPECT_TRUE(animator->CurrentAnimationIs(AnimationsCharacter::RewardStart));
    EXPECT_TRUE(animator->InCustomAnimation(CharacterAnimationLayer::FullBody)) << "held until the claim";
    EXPECT_GT(ArmUp(), 0.5f) << "the reward is over his head";

    animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardEnd, CharacterAnimationLayer::FullBody, 0.0f);
    animator->SetStopCurrentCustomAnimationOnEnd(true);
    t.StepSeconds(1.5);
    EXPECT_FALSE(animator->InCustomAnimation(CharacterAnimationLayer::FullBody)) << "the lowering ends it";
    EXPECT_LT(ArmUp(), -0.5f) << "the arm hangs again";
    ExpectQuiet("the reward poses");
}

TEST_F(HeroRewardAnimationsTest, AWeaponClaimCheersOnTheUpperBody)
{
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(arm, nullptr);
    animator->PlayCustomAnimation(AnimationsCharacter::RewardFull, CharacterAnimationLayer::UpperBody, 1.0f);
    float highest = -1.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        t.Step();
        highest = std::max(highest, ArmUp());
    }
    EXPECT_TRUE(animator->CurrentAnimationIs(AnimationsCharacter::RewardFull));
    EXPECT_GT(highest, 0.5f) << "the fists went up";
    animator->PlayCustomAnimation(AnimationsCharacter::Idle, CharacterAnimationLayer::UpperBody, 1.0f);
    t.StepSeconds(1.0);
    EXPECT_LT(ArmUp(), -0.5f);
    ExpectQuiet("the cheer");
}

} // namespace
