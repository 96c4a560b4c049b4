/*
 * Runs the link between level progression and arrow path in a whole gameplay scene. Start builds
 * the scene with one step or none and fetches the follower, the path and the progression from the
 * level's root; the tests then run frames, switch the automatic mode or raise the progression's
 * events, and look at what the path shows. The follower begins two frames after the start, so a
 * test that wants another mode from the beginning sets it before the first Step. Events act within
 * the call, without a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Arrows/PointingArrow.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "tests/game/boot/DefaultSceneFixture.h"

#include <gtest/gtest.h>

// The follower of the progression in a gameplay scene built as content builds one: its one step 12 units from the
// hero's spawn, or none.
namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;

class ArrowsToLevelProgressionTest : public DefaultSceneFixture
{
protected:
    // Without a step the progression has nothing to point at and counts as complete from the load.
    void Start(bool withStep = true)
    {
        GameplaySceneSettings settings;
        if (withStep)
            settings.stepPosition = "[0, 0, 12]";
        StartDirectly(settings);
        Quorvane::Boot::DefaultSceneBootstrap& bootstrap =
            *t->Scenes().ActiveScene()->FindRoot("Level")->GetComponent<Quorvane::Boot::DefaultSceneBootstrap>();
        follower = bootstrap.ArrowsToLevelProgression();
        path = bootstrap.ArrowPathVisualization();
        progression =
            t->Scenes().ActiveScene()->FindRoot("Level")->GetComponent<Quorvane::Progression::LevelProgression>();
        // A fatal assertion returns from the function it stands in, which is why Start returns
        // nothing.
        ASSERT_TRUE(follower && path && progression);
        ASSERT_TRUE(follower->IsInitialized());
    }

    // Laid arrows that are not popping.
    int Shown() const
    {
        // Popping arrows stay listed until their pop ends, so the size of the list would still
        // count arrows that are on their way out.
        int count = 0;
        for (const auto& arrow : path->SpawnedArrows())
            count += arrow && !arrow->IsPoping() ? 1 : 0;
        return count;
    }

    // Has to agree with the step position that Start writes into the settings as text.
    engine::Vector3 StepPosition() const { return engine::Vector3{0.0f, 0.0f, 12.0f}; }

    ArrowsToLevelProgression* follower = nullptr;
    ArrowPathVisualization* path = nullptr;
    Quorvane::Progression::LevelProgression* progression = nullptr;
};

TEST_F(ArrowsToLevelProgressionTest, TheFirstArrowsPointAtTheCurrentStepTwoFramesAfterStart)
{
    Start();
    EXPECT_FALSE(path->IsShowingPath()) << "not at once";
    t.Step();
    EXPECT_FALSE(path->IsShowingPath()) << "not after one frame";
    t.Step();
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_TRUE(follower->IsFollowingProgression());
    // The path may move its target onto the navigation mesh, hence the tolerance of 0.2.
    EXPECT_NEAR(engine::Vec::Distance(path->TargetPosition(), StepPosition()), 0.0f, 0.2f);
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(follower->Enabled()) << "no per-frame work once following";
}

TEST_F(ArrowsToLevelProgressionTest, AProgressionCompleteAtLoadIsNeverFollowed)
{
    Start(false);
    t.Step(5);
    EXPECT_FALSE(follower->IsFollowingProgression());
    EXPECT_FALSE(path->IsShowingPath());
    EXPECT_TRUE(path->SpawnedArrows().empty());
    // The end of the progression leaves arrows shown by others alone.
    path->ShowPath(follower->Player()->GetTransform(), StepPosition());
    // The follower never began to follow, so the event must not hide a path that the test has
    // shown itself.
    progression->AllTargetsCompleted().Raise();
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_FALSE(follower->Enabled());
}

TEST_F(ArrowsToLevelProgressionTest, WithTheAutomaticModeOffNewStepsAndTheEndLeaveTheArrowsAlone)
{
    Start();
    // Set before the two frames pass, so the first pointing already finds the mode off.
    follower->SetAutoUpdateArrowsWithLevelProgression(false);
    t.Step(2);
    EXPECT_TRUE(follower->IsFollowingProgression()) << "it still follows, pointing nothing";
    EXPECT_FALSE(path->IsShowingPath());

    Quorvane::Level::Progression::ProgressTarget& step = *progression->CurrentTarget();
    // Activating the current step again stands for the arrival of a new one, since the scene has a
    // single step.
    progression->OnGroupTargetActivated(step);
    EXPECT_FALSE(path->IsShowingPath());
    // Turned on: nothing moves until the next step is shown.
    follower->SetAutoUpdateArrowsWithLevelProgression(true);
    EXPECT_FALSE(path->IsShowingPath());
    progression->OnGroupTargetActivated(step);
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_EQ(Shown(), 4);

    follower->SetAutoUpdateArrowsWithLevelProgression(false);
    // The same event is raised twice, first with the mode off and then with it on, so the mode
    // alone accounts for the different outcome.
    progression->AllTargetsCompleted().Raise();
    EXPECT_TRUE(path->IsShowingPath()) << "the end hides nothing with the mode off";
    EXPECT_EQ(Shown(), 4);
    follower->SetAutoUpdateArrowsWithLevelProgression(true);
    progression->AllTargetsCompleted().Raise();
    EXPECT_FALSE(path->IsShowingPath());
    EXPECT_EQ(Shown(), 0) << "every arrow pops";
}

// The mode governs what the follower does by itself; a direct request goes through even when it is
// off.
TEST_F(ArrowsToLevelProgressionTest, TheForcedUpdatePointsAtTheCurrentStepWhateverTheMode)
{
    Start();
    follower->SetAutoUpdateArrowsWithLevelProgression(false);
    t.Step(2);
    ASSERT_FALSE(path->IsShowingPath());
    follower->ForceUpdateArrowsToCurrentTarget();
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_NEAR(engine::Vec::Distance(path->TargetPosition(), StepPosition()), 0.0f, 0.2f);
    EXPECT_EQ(Shown(), 4);
}

// There is no current target to read here, and the request has to leave the path hidden rather
// than point at some default place.
TEST_F(ArrowsToLevelProgressionTest, TheForcedUpdateWithoutAStepDoesNothing)
{
    Start(false);
    t.Step(2);
    follower->ForceUpdateArrowsToCurrentTarget();
    EXPECT_FALSE(path->IsShowingPath());
    EXPECT_TRUE(path->SpawnedArrows().empty());
}

} // namespace
} // namespace QuorvaneTests
