// The enemy arrows of a kill-the-squad step over a squad of the content's soldiers in the squad sandbox, with the
// sandbox's arrow path and its follower of the arrows.

#include "engine/core/GameObject.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Raid/RedirectArrowsToEnemy.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::CombatSquad;
using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;
using Quorvane::Level::Progression::GetToPointProgressTarget;
using Quorvane::Level::Progression::KillSquadProgressionTarget;
using Quorvane::Level::Progression::Raid::RedirectArrowsToEnemy;

// Sets up the squad, the step that asks for its death and the component under test, and reads the
// result from the arrow path that the follower uses too. Start has to run before the helpers, as
// they rely on the sandbox's scene and services.
class RedirectArrowsToEnemyTest : public CharacterStepsTest
{
protected:
    // Two soldiers and their leader far from the hero, and the step on them.
    KillSquadProgressionTarget& MakeKillSquad(const char* name)
    {
        squad = &Scene().CreateGameObject("Enemies").AddComponent<CombatSquad>();
        for (int i = 0; i < 2; ++i)
        {
            // The soldiers stand 4 units apart and the leader further off, well beyond the half
            // unit allowed by PointsAt, so the arrows can match only one of them at a time.
            Character& fighter = MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{4.0f * i, 0.0f, 16.0f});
            soldiers.push_back(&fighter);
            // The squad takes the fighter's AI rather than the character, and the cast result is
            // used directly, so the soldier content must come with a CombatAI.
            squad->AddNewSoldier(*dynamic_cast<Quorvane::AI::Combat::CombatAI*>(fighter.GetCharacterAI()));
        }
        leader = &MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{16.0f, 0.0f, 4.0f});
        squad->SetLeader(*leader->Combat());
        squad->Initialize();
        // The step stands away from the squad, so arrows at the step cannot be mistaken for arrows
        // at the leader.
        auto& step = MakeStep<KillSquadProgressionTarget>(name, Away + engine::Vector3{-8.0f, 0.0f, 8.0f});
        SetField(step, "_squadToKill", engine::Ref(*squad));
        return step;
    }
    // The component is only created and given its step; its work starts as frames run. Tests
    // therefore step the sandbox before they expect anything of it.
    RedirectArrowsToEnemy& MakeRedirect(KillSquadProgressionTarget& step)
    {
        auto& made = Scene().CreateGameObject("EnemyArrows").AddComponent<RedirectArrowsToEnemy>();
        SetField(made, "_killSquadTarget", engine::Ref<KillSquadProgressionTarget>(step));
        return made;
    }
    static ArrowPathVisualization& Path()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowPathVisualization>();
    }
    static ArrowsToLevelProgression& Follower()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowsToLevelProgression>();
    }
    // Compares x and z only, so a difference in height does not count, and a hidden path points at
    // nobody whatever its last target was.
    static bool PointsAt(const Character& character)
    {
        const engine::Vector3 at = character.Position();
        const engine::Vector3& target = Path().TargetPosition();
        return Path().IsShowingPath() && std::abs(target.x - at.x) < 0.5f && std::abs(target.z - at.z) < 0.5f;
    }

    // Borrowed pointers to scene objects, filled by MakeKillSquad. That method appends to the
    // soldiers, so it is meant to be called once per test.
    CombatSquad* squad = nullptr;
    std::vector<Character*> soldiers;
    Character* leader = nullptr;
};

TEST_F(RedirectArrowsToEnemyTest, AStepActiveAtTheFirstFramePointsAtTheLeaderThenAtTheFirstSoldierWhenHeDies)
{
    Start();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_led");
    Play({&kill});
    RedirectArrowsToEnemy& redirect = MakeRedirect(kill);
    // Without this starting value the false expected one frame later would prove nothing.
    ASSERT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression());
    t->Step();
    EXPECT_FALSE(Follower().AutoUpdateArrowsWithLevelProgression()) << "the step holds the arrows";
    EXPECT_EQ(redirect.CurrentTarget(), leader->Combat());
    EXPECT_TRUE(PointsAt(*leader));

    // The second soldier dies first because the arrows are not on him: his death changes the
    // follower's mode but not the target. It also leaves the first soldier as the only one to take
    // over from the leader.
    soldiers[1]->Health().Kill();
    t->Step();
    EXPECT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression()) << "any death gives the follower back its mode";
    EXPECT_TRUE(PointsAt(*leader)) << "not the pointed one";

    // Switched off by hand, as the previous death had already restored the mode; the true expected
    // below can then only come from the leader's death.
    Follower().SetAutoUpdateArrowsWithLevelProgression(false);
    leader->Health().Kill();
    t->Step();
    EXPECT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression());
    EXPECT_EQ(redirect.CurrentTarget(), soldiers[0]->Combat());
    EXPECT_TRUE(PointsAt(*soldiers[0])) << "the first soldier standing";
    // The path follows him.
    soldiers[0]->Movement()->TeleportTo(Away + engine::Vector3{10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f});
    // He went from (0, 0, 16) to (10, 0, 10) relative to Away, so a path left at the old spot
    // would fail the check. The frames give the path time to follow.
    t->StepSeconds(0.3);
    EXPECT_TRUE(PointsAt(*soldiers[0]));
}

TEST_F(RedirectArrowsToEnemyTest, AStepBecomingActiveLaterReplacesTheFollowersPointingAtIt)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_later");
    LevelProgression& progression = Play({&first, &kill});
    // The sandbox's own follower follows its own progression: this one follows the test's, as a scene's does.
    auto& follower = Scene().CreateGameObject("TestArrows").AddComponent<ArrowsToLevelProgression>();
    follower.Construct(Hero(), progression, Path());
    follower.Initialize();
    // Made after the follower is initialized, then given frames to attach to the step while that
    // step is still waiting.
    RedirectArrowsToEnemy& redirect = MakeRedirect(kill);
    t->StepSeconds(0.2);
    EXPECT_EQ(redirect.CurrentTarget(), nullptr) << "not active yet";

    first.CompleteTarget();
    // No frame runs between the completion and this check: the kill step becomes active and the
    // arrows move inside CompleteTarget.
    EXPECT_EQ(redirect.CurrentTarget(), leader->Combat());
    EXPECT_TRUE(PointsAt(*leader)) << "after the follower's pointing at the step";
}

// The step is completed before the component exists. Becoming active again and the leader's death
// are the two signals it would react to, and neither may have an effect.
TEST_F(RedirectArrowsToEnemyTest, AStepDoneAlreadyIsLeftAlone)
{
    Start();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_done");
    Play({&kill});
    kill.CompleteTarget();
    RedirectArrowsToEnemy& redirect = MakeRedirect(kill);
    // Set to false first, so that a component handing the mode back would show up as true at the
    // end.
    Follower().SetAutoUpdateArrowsWithLevelProgression(false);
    t->Step();
    EXPECT_FALSE(Path().IsShowingPath());
    kill.MarkAsActive();
    leader->Health().Kill();
    t->Step();
    EXPECT_EQ(redirect.CurrentTarget(), nullptr);
    EXPECT_FALSE(Path().IsShowingPath()) << "never subscribed";
    EXPECT_FALSE(Follower().AutoUpdateArrowsWithLevelProgression()) << "the follower's mode untouched";
}

} // namespace
} // namespace QuorvaneTests
