/*
 * Lets a hero pick up and drop items and checks how the weight of his hand IK follows. The pile
 * sets a target of 0 or 1, and the weight moves toward it frame by frame at a fixed speed. Build
 * sets the scene instead of SetUp, so that a test can choose how many items are carried before the
 * component starts listening.
 */
#include "BonesFixture.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Animation/CharacterHandHoldAnimation.h"
#include "game/economy/WorldResources/CharacterResourceHolder.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::CharacterHandHoldAnimation;
using Quorvane::WorldResources::CharacterResourceHolder;
using Quorvane::WorldResources::WorldResource;
using Quorvane::WorldResources::WorldResourcesHolder;

// A hero carrying items in his pile, his hand IK on a rig below the model. A frame is 1/12 s, so that the 3 per
// second ramp moves a quarter a frame.
class HandHoldTest : public BonesFixture
{
protected:
    static constexpr float HandFrame = 1.0f / 12.0f;

    void Build(int carriedBefore = 0)
    {
        engine.SetFrameTime(HandFrame);
        hero = MakeCharacter("Hero");
        holder = &hero.character->GetGameObject().AddComponent<CharacterResourceHolder>();
        SetField(*holder, "_maxResourcesCount", 5);
        // Linked before Start, because the hand finds the pile through its character.
        SetField(*hero.character, "_resourcesHolder", engine::Ref<WorldResourcesHolder>(holder));
        hand = &AddOn<CharacterHandHoldAnimation>(hero);
        ik = &Scene().CreateGameObject("Rig", &hero.model->GetTransform()).AddComponent<engine::TwoBoneIKConstraint>();
        ik->SetWeight(0.0f);
        SetField(*hand, "_ikConstraint", engine::Ref<engine::TwoBoneIKConstraint>(ik));
        // These items arrive before Start, so the hand gets no event for them and has to look at
        // the pile itself.
        for (int i = 0; i < carriedBefore; ++i)
            Carry();
        Start(hero);
    }
    void Carry()
    {
        engine::GameObject& go = Scene().CreateGameObject("Log");
        auto& collider = go.AddComponent<engine::SphereCollider>();
        auto& item = go.AddComponent<WorldResource>();
        SetField(item, "_collider", engine::Ref<engine::SphereCollider>(collider));
        // A failed ASSERT returns from Carry but does not stop the test that called it.
        ASSERT_TRUE(holder->TryAddResource(item));
    }
    std::vector<float> Weights(int frames)
    {
        std::vector<float> weights;
        for (int i = 0; i < frames; ++i)
        {
            // Steps before reading, so the first entry is the weight after one frame.
            engine.Step();
            weights.push_back(ik->Weight());
        }
        return weights;
    }

    Made hero;
    CharacterResourceHolder* holder = nullptr;
    CharacterHandHoldAnimation* hand = nullptr;
    engine::TwoBoneIKConstraint* ik = nullptr;
};

TEST_F(HandHoldTest, TheHandReachesThePileInAThirdOfASecondAndLeavesItOnlyWithTheLastItem)
{
    Build();
    EXPECT_EQ(hand->TargetWeight(), 0.0f);
    EXPECT_EQ(Weights(2), (std::vector<float>{0.0f, 0.0f}));
    Carry();
    // Exact comparison works because quarters have an exact float form.
    EXPECT_EQ(Weights(5), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f})) << "exactly 1 after 1/3 s";
    Carry();
    holder->RemoveLastStoredResource();
    EXPECT_EQ(hand->TargetWeight(), 1.0f) << "one item still carried";
    EXPECT_EQ(Weights(1), (std::vector<float>{1.0f}));
    holder->RemoveLastStoredResource();
    EXPECT_EQ(Weights(5), (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
}

struct StartCase
{
    const char* name;
    int carriedBefore;
    float expectedTarget;
};

class HandHoldStart : public HandHoldTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(HandHoldStart, TheHandStartsTowardThePileWhenTheCharacterAlreadyCarries)
{
    Build(GetParam().carriedBefore);
    EXPECT_EQ(hand->TargetWeight(), GetParam().expectedTarget);
    // Four frames of a quarter are just enough to go from 0 to 1.
    EXPECT_EQ(Weights(4).back(), GetParam().expectedTarget);
}

INSTANTIATE_TEST_SUITE_P(Piles, HandHoldStart,
                         ::testing::Values(StartCase{"EmptyHanded", 0, 0.0f}, StartCase{"CarryingOne", 1, 1.0f},
                                           StartCase{"CarryingThree", 3, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandHoldTest, TheRampStopsWithTheLogicAndAFasterOneReachesItsTargetExactly)
{
    Build();
    SetField(*hand, "_animationSpeed", 7.0f);
    // Sets a target of 1 first; without it a weight of 0 would not show that the ramp is halted.
    Carry();
    hand->OnLogicDisabled();
    EXPECT_EQ(Weights(3), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    hand->OnLogicEnabled();
    const std::vector<float> weights = Weights(3);
    // 7 / 12 is about 0.583 a frame, so the second frame would reach 1.167 and must end at 1.
    EXPECT_NEAR(weights[0], 7.0f / 12.0f, 1e-6f);
    EXPECT_EQ(weights[1], 1.0f) << "within the step: the target itself, no overshoot";
    EXPECT_EQ(weights[2], 1.0f);
    // A repeated Initialize must not subscribe again, or one added item would be handled twice.
    hand->Initialize();
    EXPECT_EQ(holder->WorldResourceAdded().Count(), 1) << "listens once";
}

} // namespace
} // namespace QuorvaneTests
