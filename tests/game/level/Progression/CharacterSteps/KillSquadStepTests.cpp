// The kill-squad step over a squad of the content's soldiers in the squad sandbox: wiped out while the step is
// shown, while it is hidden, and forced by the developers' skip.

#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::CombatSquad;
using Quorvane::Level::Progression::KillSquadProgressionTarget;

// Checks when a kill-squad step hears its squad being wiped out: while shown, even out of turn,
// but not while its group is hidden. MakeKillSquad builds the soldiers, an optional leader and the
// step, and keeps them in fields so that tests can kill them one by one. The Completed counter
// tells whether the step reacted and whether it did so just once. Forcing the step works the other
// way round, with the completion killing the soldiers.
class KillSquadStepTest : public CharacterStepsTest
{
protected:
    // Two soldiers far from the hero, led by a third when asked, and the step on them.
    KillSquadProgressionTarget& MakeKillSquad(const char* name, bool led = false)
    {
        squad = &Scene().CreateGameObject("Enemies").AddComponent<CombatSquad>();
        // The helper runs again after a reload, so soldiers of the former scene must be dropped
        // before the new ones are added.
        soldiers.clear();
        for (int i = 0; i < 2; ++i)
        {
            Character& fighter = MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{2.0f * i, 0.0f, 10.0f});
            soldiers.push_back(&fighter);
            // The prefab has to carry a CombatAI, because the squad takes that type and the cast's
            // result is dereferenced directly.
            squad->AddNewSoldier(*dynamic_cast<Quorvane::AI::Combat::CombatAI*>(fighter.GetCharacterAI()));
        }
        if (led)
        {
            leader = &MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{1.0f, 0.0f, 12.0f});
            squad->SetLeader(*leader->Combat());
        }
        // Called once the soldiers and any leader are in, so the squad starts with its full
        // membership.
        squad->Initialize();
        auto& step = MakeStep<KillSquadProgressionTarget>(name);
        SetField(step, "_squadToKill", engine::Ref(*squad));
        step.Completed.Subscribe([this](ProgressTarget&) { ++completed; });
        return step;
    }
    // Leaves out the leader, who is held in his own field and not in the list.
    void KillAll()
    {
        for (Character* soldier : soldiers)
            soldier->Health().Kill();
    }

    CombatSquad* squad = nullptr;
    std::vector<Character*> soldiers;
    Character* leader = nullptr;
    int completed = 0;
};

TEST_F(KillSquadStepTest, ASquadWipedOutWhileTheStepIsShownCompletesItOutOfTurnAndADoneStepHidesAtTheNextLoad)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_squad");
    auto& last = Scene().CreateGameObject("Last").AddComponent<HandStep>();
    // All three steps share one group, so the kill step is shown although the first step is still
    // the current one.
    Play({&first, &kill, &last});
    EXPECT_TRUE(kill.CanSafelySkip());
    EXPECT_EQ(kill.SquadToKill(), squad);
    soldiers[0]->Health().Kill();
    // One of two soldiers dead isn't enough; the second death brings the completion.
    EXPECT_EQ(completed, 0);
    soldiers[1]->Health().Kill();
    EXPECT_EQ(completed, 1) << "out of turn";
    EXPECT_TRUE(kill.IsOpened());
    EXPECT_TRUE(Saved("kill_squad"));

    Restart();
    completed = 0;
    KillSquadProgressionTarget& again = MakeKillSquad("kill_squad");
    Play({&again});
    EXPECT_TRUE(again.IsOpened());
    EXPECT_FALSE(again.GetGameObject().ActiveSelf()) << "a done step hides itself";
}

TEST_F(KillSquadStepTest, ASquadWipedOutWhileTheStepIsHiddenNeverCompletesIt)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_hidden");
    // Two separate groups this time, so the kill step's object stays off until the first group is
    // done.
    LevelProgression& progression = Play({Group{{&first}}, Group{{&kill}}});
    ASSERT_FALSE(kill.GetGameObject().ActiveSelf()) << "its group is not played yet";
    KillAll();
    first.CompleteTarget();
    // Gives the newly shown step a second to notice the dead squad; it stays current because the
    // deaths came before it was listening.
    t->StepSeconds(1.0);
    EXPECT_EQ(progression.CurrentTarget(), &kill);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(kill.IsOpened());
}

TEST_F(KillSquadStepTest, AForcedStepKillsTheSoldiersStillStandingButNotTheLeader)
{
    Start();
    KillSquadProgressionTarget& kill = MakeKillSquad("kill_forced", true);
    Play({&kill});
    // One soldier falls beforehand, so the forced completion meets a squad with one dead and one
    // standing, and one death must not complete the step early.
    soldiers[0]->Health().Kill();
    kill.CompleteTarget();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(kill.IsOpened());
    EXPECT_FALSE(soldiers[1]->Health().IsAlive());
    EXPECT_TRUE(leader->Health().IsAlive());
    EXPECT_EQ(squad->OnlySoldiersCount(), 0);
    // The leader's death is the last event the squad could still report; the count staying at 1
    // shows that the step has let go of it.
    leader->Health().Kill();
    EXPECT_EQ(completed, 1) << "no longer listening";
}

} // namespace
} // namespace QuorvaneTests
