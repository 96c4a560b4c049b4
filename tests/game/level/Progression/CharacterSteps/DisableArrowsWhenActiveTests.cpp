// The arrow switch over the sandbox's arrow path, with a follower of the arrows of its own on the test's
// progression, as a scene has it for its progression.

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Raid/DisableArrowsWhenActive.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;
using Quorvane::Level::Progression::GetToPointProgressTarget;
using Quorvane::Level::Progression::Raid::DisableArrowsWhenActive;

class DisableArrowsTest : public CharacterStepsTest
{
protected:
    // Steps far from the hero, so that the arrows have a long road to them; finished by the test's hand.
    GetToPointProgressTarget& MakeFarStep(const char* name, const engine::Vector3& at)
    {
        auto& step = MakeStep<GetToPointProgressTarget>(name, at);
        SetField(step, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger(std::string(name) + "Trigger", at)));
        SetField(step, "_dontActivateTrigger", true);
        return step;
    }
    // The progression's arrows, started as the scene starts its own.
    void FollowWithArrows(LevelProgression& progression)
    {
        auto& follower = Scene().CreateGameObject("TestArrows").AddComponent<ArrowsToLevelProgression>();
        follower.Construct(Hero(), progression, Path());
        follower.Initialize();
    }
    DisableArrowsWhenActive& MakeSwitch(ProgressTarget& step)
    {
        auto& made = Scene().CreateGameObject("NoArrows").AddComponent<DisableArrowsWhenActive>();
        SetField(made, "_progressionTarget", engine::Ref<ProgressTarget>(step));
        return made;
    }
    static ArrowPathVisualization& Path()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowPathVisualization>();
    }
    // Lets a route's arrows come out.
    void Settle() { t->StepSeconds(0.5); }
};

TEST_F(DisableArrowsTest, AStepBecomingActiveWhilePlayingKeepsTheArrowsThatPointedAtItHidden)
{
    Start();
    // The sandbox's own arrows follow its own (empty) progression: ours are the only ones.
    GetToPointProgressTarget& first = MakeFarStep("First", engine::Vector3{-20.0f, 0.0f, -20.0f});
    GetToPointProgressTarget& watched = MakeFarStep("Watched", engine::Vector3{20.0f, 0.0f, -20.0f});
    GetToPointProgressTarget& last = MakeFarStep("Last", engine::Vector3{-20.0f, 0.0f, 20.0f});
    LevelProgression& progression = Play({&first, &watched, &last});
    MakeSwitch(watched);
    FollowWithArrows(progression);
    Settle();
    ASSERT_TRUE(Path().IsShowingPath()) << "pointing at the first step";

    first.CompleteTarget();
    EXPECT_FALSE(Path().IsShowingPath()) << "re-pointed at the step, then hidden by its activation";
    EXPECT_NEAR(Path().TargetPosition().x, 20.0f, 1.0f) << "the arrows were re-pointed first";
    EXPECT_NEAR(Path().TargetPosition().z, -20.0f, 1.0f);
    Settle();
    EXPECT_FALSE(Path().IsShowingPath());
    EXPECT_TRUE(Path().SpawnedArrows().empty());

    watched.CompleteTarget();
    Settle();
    EXPECT_TRUE(Path().IsShowingPath()) << "the next step gets its arrows";
}

TEST_F(DisableArrowsTest, AStepActiveAtTheFirstFrameHidesTheArrowsUntilTheirOwnFirstPointing)
{
    Start();
    GetToPointProgressTarget& watched = MakeFarStep("Watched", engine::Vector3{20.0f, 0.0f, -20.0f});
    LevelProgression& progression = Play({&watched});
    FollowWithArrows(progression);
    MakeSwitch(watched);
    // Something else showed arrows before the first frame.
    Path().ShowPath(Hero().GetTransform(), engine::Vector3{-20.0f, 0.0f, 20.0f});
    ASSERT_TRUE(Path().IsShowingPath());

    t->Step();
    EXPECT_FALSE(Path().IsShowingPath()) << "hidden at its first frame";
    Settle();
    EXPECT_TRUE(Path().IsShowingPath()) << "the arrows' delayed first pointing shows them again";
}

TEST_F(DisableArrowsTest, AStepDoneAlreadyIsLeftAlone)
{
    Start();
    GetToPointProgressTarget& watched = MakeFarStep("Watched", engine::Vector3{20.0f, 0.0f, -20.0f});
    Play({&watched});
    watched.CompleteTarget();
    MakeSwitch(watched);
    t->Step();
    Path().ShowPath(Hero().GetTransform(), engine::Vector3{-20.0f, 0.0f, 20.0f});
    watched.MarkAsActive();
    EXPECT_TRUE(Path().IsShowingPath()) << "never subscribed";
}

} // namespace
} // namespace QuorvaneTests
