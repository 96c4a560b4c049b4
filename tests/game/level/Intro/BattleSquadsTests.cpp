// The intro's squads: prisoners freed when their guards die, the arrows that lead the hero to an enemy squad, and
// enemies kept asleep until the hero comes; in the squad sandbox over the content's soldiers.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/level/Intro/ActivatorAI.h"
#include "game/level/Intro/AddSoldierToSquadAfterEnemySquadDied.h"
#include "game/level/Intro/FakeIntroRedirectArrowsToEnemy.h"
#include "tests/game/level/Intro/BattleSquadsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Intro::ActivatorAI;
using Quorvane::Level::Intro::AddSoldierToSquadAfterEnemySquadDied;
using Quorvane::Level::Intro::FakeIntroRedirectArrowsToEnemy;

// Freed soldiers -------------------------------------------------------------------------------------------------

class FreedSoldiersTest : public BattleSquadsTest
{
protected:
    // Three prisoners of the content's template beside the hero, two lines for them, and an object that comes on
    // once they are free.
    AddSoldierToSquadAfterEnemySquadDied& MakeFreeing(CombatSquad& guards, int dialogsCount = 2)
    {
        // The prisoners stand at x offsets 0, 2 and 4, and their order here is the order the tests
        // expect them to join in. The list is not cleared first, so one test calls this once.
        for (int i = 0; i < 3; ++i)
            prisoners.push_back(&MakeCharacter("Combat/FreedSoldier",
                                               Away + engine::Vector3{2.0f * static_cast<float>(i), 0.0f, 4.0f}));
        reward = &Scene().CreateGameObject("OpenedCage");
        // Off from the beginning, so that finding it active later shows the prisoners were freed.
        reward->SetActive(false);
        auto& freeing = Scene().CreateGameObject("FreePrisoners").AddComponent<AddSoldierToSquadAfterEnemySquadDied>();
        std::vector<engine::Ref<CombatAI>> listed;
        for (Character* prisoner : prisoners)
            listed.emplace_back(AiOf(*prisoner));
        std::vector<engine::Ref<Quorvane::Dialogs::DialogData>> lines{dialog, secondDialog};
        // Cuts the two lines to the number asked for: 1 leaves just the first, which gives a test
        // more prisoners than lines.
        lines.resize(static_cast<std::size_t>(dialogsCount));
        SetField(freeing, "_soldiersToAdd", listed);
        SetField(freeing, "_dialogsToSay", lines);
        SetField(freeing, "_squadToKill", engine::Ref<CombatSquad>(guards));
        SetField(freeing, "_squadToAdd", engine::Ref<CombatSquad>(HeroSquad()));
        SetField(freeing, "_gameObjectToActivate", engine::Ref<engine::GameObject>(*reward));
        // The fields are all set before this step because the component reads its configuration
        // when it starts. The guards have to die after it for the tests to see the freeing happen.
        t->Step();
        return freeing;
    }
    void KillAll(const std::vector<Character*>& characters)
    {
        // All the deaths come before the single step, so a group passed together falls within one
        // frame. Tests that care about the order of deaths make separate calls.
        for (Character* character : characters)
            character->Health().Kill();
        t->Step();
    }

    std::vector<Character*> prisoners;
    engine::GameObject* reward = nullptr;
};

TEST_F(FreedSoldiersTest, TheLivingJoinTheHeroInOrderTheFirstOnesSayingTheLinesADeadOneUsesNone)
{
    Start();
    CombatSquad& guards = MakeEnemySquad("Guards", 2, false);
    MakeFreeing(guards);
    // He dies while both guards still stand, so he is already dead when the freeing happens.
    prisoners[0]->Health().Kill();
    t->Step();
    KillAll({enemies[0]});
    EXPECT_EQ(HeroSquad().OnlySoldiersCount(), 0) << "a guard still stands";
    EXPECT_FALSE(reward->ActiveSelf());

    KillAll({enemies[1]});
    CombatSquad& squad = HeroSquad();
    // An ASSERT, because the lines below index the first two soldiers.
    ASSERT_EQ(squad.OnlySoldiersCount(), 2);
    EXPECT_EQ(squad.Soldiers()[0].Get(), &AiOf(*prisoners[1]));
    EXPECT_EQ(squad.Soldiers()[1].Get(), &AiOf(*prisoners[2]));
    EXPECT_EQ(Saying(*prisoners[0]), nullptr) << "the dead one says nothing";
    EXPECT_EQ(Saying(*prisoners[1]), dialog.Get()) << "the first line to the first one alive";
    EXPECT_EQ(Saying(*prisoners[2]), secondDialog.Get());
    EXPECT_TRUE(reward->ActiveSelf());
    // The formation is laid out again over the two.
    for (int i = 0; i < 2; ++i)
    {
        CombatAI& soldier = *squad.Soldiers()[static_cast<std::size_t>(i)];
        EXPECT_EQ(soldier.Leader(), Hero().Combat());
        // The slot is asked for in a formation of 2, the final size, so an offset left over from
        // when the first soldier was alone in the squad is held against the two-man layout.
        const engine::Vector3 expected = squad.GetOffsetFromLeader(i, 2);
        EXPECT_NEAR(soldier.WorldOffsetFromLeader().x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(soldier.WorldOffsetFromLeader().z, expected.z, 1e-4f) << i;
    }
}

// The leader is kept in enemyLeader and not in enemies, so killing enemies[0] leaves a squad with
// no soldiers but a living leader. That must not count as dead. Once he falls, all three prisoners
// join, though there is a line for the first one only.
TEST_F(FreedSoldiersTest, MorePrisonersThanLinesJoinSilentAndALedSquadFreesThemOnlyWithItsLeader)
{
    Start();
    CombatSquad& guards = MakeEnemySquad("LedGuards", 1, true);
    MakeFreeing(guards, 1);
    KillAll({enemies[0]});
    EXPECT_EQ(HeroSquad().OnlySoldiersCount(), 0) << "the leader still stands";
    KillAll({enemyLeader});
    EXPECT_EQ(HeroSquad().OnlySoldiersCount(), 3);
    EXPECT_EQ(Saying(*prisoners[0]), dialog.Get());
    EXPECT_EQ(Saying(*prisoners[1]), nullptr);
    EXPECT_EQ(Saying(*prisoners[2]), nullptr);
}

TEST_F(FreedSoldiersTest, WithoutEitherSquadItIsMisconfigured)
{
    Start();
    for (const char* field : {"_squadToKill", "_squadToAdd"})
    {
        SCOPED_TRACE(field);
        auto& freeing = Scene().CreateGameObject("Freeing").AddComponent<AddSoldierToSquadAfterEnemySquadDied>();
        // Both fields get a real squad and then the one under test is emptied, so each pass lacks
        // exactly one of them. The hero's squad serves for both merely because it exists.
        SetField(freeing, "_squadToKill", engine::Ref<CombatSquad>(HeroSquad()));
        SetField(freeing, "_squadToAdd", engine::Ref<CombatSquad>(HeroSquad()));
        SetField(freeing, field, engine::Ref<CombatSquad>());
        EXPECT_THROW(t->Step(), engine::ConfigurationError);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error,
                              std::string("AddSoldierToSquadAfterEnemySquadDied 'Freeing' has no ") + field))
            << t->DumpLogs();
        // The failed component is removed and the log cleared before the next pass, so that the
        // next step and its log check concern the new component alone.
        engine::Object::Destroy(freeing.GetGameObject());
        t->Step();
        t->Logs().Clear();
    }
}

// Arrows to an enemy squad ---------------------------------------------------------------------------------------

class ArrowsToEnemySquadTest : public BattleSquadsTest
{
protected:
    // The mission may be null, which is the case where the panel hides. The panel has to be given
    // to the canvas before this call, because the component looks for it at its start and throws
    // without one.
    FakeIntroRedirectArrowsToEnemy& MakeRedirect(CombatSquad& squad, Quorvane::Progression::MissionData* mission)
    {
        trigger = &MakeTrigger("SquadAhead", TriggerAt);
        auto& redirect = Scene().CreateGameObject("ArrowsToSquad").AddComponent<FakeIntroRedirectArrowsToEnemy>();
        SetField(redirect, "_triggerToActivate", engine::Ref<PlayerTrigger>(*trigger));
        SetField(redirect, "_squadToKill", engine::Ref<CombatSquad>(squad));
        SetField(redirect, "_mission", engine::Ref<Quorvane::Progression::MissionData>(mission));
        t->Step();
        return redirect;
    }
    void Kill(Character& character)
    {
        // One death and then one step, so the redirect has had a frame to react before the test
        // looks at it.
        character.Health().Kill();
        t->Step();
    }

    // Ten short of the enemy row, which MakeEnemySquad puts 16 ahead of Away by default; the hero
    // can stand at Away without touching the trigger.
    static constexpr engine::Vector3 TriggerAt = Away + engine::Vector3{0.0f, 0.0f, 6.0f};
    PlayerTrigger* trigger = nullptr;
};

TEST_F(ArrowsToEnemySquadTest, TheHeroEnteringPointsAtTheLeaderThenTheFirstSoldierThenHidesWithNobodyLeft)
{
    Start();
    GivePanel();
    Quorvane::Progression::SimpleMessageMissionData mission;
    CombatSquad& squad = MakeEnemySquad("Enemies", 2, true);
    FakeIntroRedirectArrowsToEnemy& redirect = MakeRedirect(squad, &mission);
    // The follower's mode serves as a marker. It is switched off here and again before later
    // kills, so finding it on afterwards can only come from the death just caused.
    Follower().SetAutoUpdateArrowsWithLevelProgression(false);
    // Clears whatever the sandbox was already showing, so a path seen later comes from the
    // redirect.
    Path().HideAllArrows();
    PutHeroAt(Away);
    EXPECT_EQ(redirect.CurrentTarget(), nullptr) << "not before the hero comes";
    EXPECT_FALSE(Path().IsShowingPath());

    PutHeroAt(TriggerAt);
    EXPECT_EQ(redirect.CurrentTarget(), enemyLeader->Combat());
    // PointsAt allows 0.5 on each axis, while the soldiers are placed 3 apart and the leader 4
    // behind the first, so a neighbour's place doesn't pass for the right one.
    EXPECT_TRUE(PointsAt(*enemyLeader));
    EXPECT_EQ(panel->CurrentMissionData(), &mission);
    EXPECT_TRUE(PanelLineShown());
    EXPECT_FALSE(Follower().AutoUpdateArrowsWithLevelProgression()) << "the entry leaves the follower's mode";

    // The second soldier dies first because he isn't the target: the mode comes back, yet the
    // arrows stay on the leader. It also leaves enemies[0] as the one soldier to turn to when the
    // leader falls.
    Kill(*enemies[1]);
    EXPECT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression()) << "any death gives the follower its mode back";
    EXPECT_EQ(redirect.CurrentTarget(), enemyLeader->Combat()) << "not the pointed one";

    Follower().SetAutoUpdateArrowsWithLevelProgression(false);
    Kill(*enemyLeader);
    EXPECT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression());
    EXPECT_EQ(redirect.CurrentTarget(), enemies[0]->Combat());
    EXPECT_TRUE(PointsAt(*enemies[0])) << "the first soldier standing";

    Follower().SetAutoUpdateArrowsWithLevelProgression(false);
    Kill(*enemies[0]);
    EXPECT_TRUE(Follower().AutoUpdateArrowsWithLevelProgression());
    EXPECT_EQ(redirect.CurrentTarget(), nullptr);
    EXPECT_FALSE(Path().IsShowingPath()) << "nobody left";
}

TEST_F(ArrowsToEnemySquadTest, WithoutAMissionThePanelHidesAndALeaderlessSquadIsPointedAtItsFirstSoldier)
{
    Start();
    GivePanel();
    CombatSquad& squad = MakeEnemySquad("Leaderless", 2, false);
    FakeIntroRedirectArrowsToEnemy& redirect = MakeRedirect(squad, nullptr);
    Quorvane::Progression::SimpleMessageMissionData shown;
    panel->ShowMission(&shown, false);
    // The panel must be seen showing a line first, or the check that it hides would pass without
    // anything having happened.
    ASSERT_TRUE(PanelLineShown());
    PutHeroAt(TriggerAt);
    EXPECT_FALSE(PanelLineShown()) << "no mission: the panel hides";
    EXPECT_EQ(redirect.CurrentTarget(), enemies[0]->Combat());
    EXPECT_TRUE(PointsAt(*enemies[0]));
    // Once a visit: out and in again points nowhere new.
    Kill(*enemies[0]);
    // The second soldier is alive and targeted, so the missing path at the end can't be put down
    // to having nobody to point at.
    ASSERT_EQ(redirect.CurrentTarget(), enemies[1]->Combat());
    PutHeroAt(Away);
    // Hidden by hand while the hero is away, so that only a second reaction to the trigger could
    // show the path again.
    Path().HideAllArrows();
    PutHeroAt(TriggerAt);
    EXPECT_FALSE(Path().IsShowingPath()) << "the trigger was heard once";
}

// GivePanel is left out, so the sandbox's canvas has no panel. The fields are set by hand instead
// of through MakeRedirect, whose own step would throw outside EXPECT_THROW. The mission stays
// unset because it is optional and not the cause of the error.
TEST_F(ArrowsToEnemySquadTest, WithoutAMissionPanelOnTheCanvasItIsMisconfigured)
{
    Start();
    CombatSquad& squad = MakeEnemySquad("Unpanelled", 1, false);
    auto& redirect = Scene().CreateGameObject("ArrowsToSquad").AddComponent<FakeIntroRedirectArrowsToEnemy>();
    SetField(redirect, "_triggerToActivate", engine::Ref<PlayerTrigger>(MakeTrigger("Ahead", TriggerAt)));
    SetField(redirect, "_squadToKill", engine::Ref<CombatSquad>(squad));
    EXPECT_THROW(t->Step(), engine::ConfigurationError);
    EXPECT_TRUE(t->HasLogContaining(engine::LogLevel::Error,
                                    "FakeIntroRedirectArrowsToEnemy 'ArrowsToSquad' found no MainCanvas with a "
                                    "mission panel"))
        << t->DumpLogs();
}

// Enemies asleep until the hero comes ----------------------------------------------------------------------------

class ActivatorAITest : public BattleSquadsTest
{
protected:
    // Lists the soldiers of the latest MakeEnemySquad call, so the squad must be made first; a
    // leader would not be included. A null trigger leaves the waking half unconfigured.
    ActivatorAI& MakeActivator(bool disableOnStart, PlayerTrigger* trigger)
    {
        auto& activator = Scene().CreateGameObject("WakeEnemies").AddComponent<ActivatorAI>();
        std::vector<engine::Ref<Character>> listed;
        for (Character* enemy : enemies)
            listed.emplace_back(*enemy);
        SetField(activator, "_disableAiOnStart", disableOnStart);
        SetField(activator, "_triggerToActivateAi", engine::Ref<PlayerTrigger>(trigger));
        SetField(activator, "_charactersToManipulate", listed);
        // Putting the listed characters to sleep happens at the component's start, so the tests
        // can check it as soon as this returns.
        t->Step();
        return activator;
    }
    static engine::AnimatorCullingMode CullingOf(const Character& character)
    {
        return character.GetCharacterAnimator()->GetAnimator()->CullingMode();
    }
};

// Two things change together and are checked at both stages: whether the AI is enabled and how the
// animator is culled. Waking does not go back to AlwaysAnimate but leaves CullUpdateTransforms.
TEST_F(ActivatorAITest, TheListedSleepCulledCompletelyUntilTheHeroEntersThenWakeCullingOnlyTheirBones)
{
    Start();
    MakeEnemySquad("Sleepers", 2, false);
    PlayerTrigger& trigger = MakeTrigger("Wake", Away + engine::Vector3{0.0f, 0.0f, 6.0f});
    MakeActivator(true, &trigger);
    for (Character* enemy : enemies)
    {
        EXPECT_FALSE(enemy->GetCharacterAI()->Enabled());
        EXPECT_EQ(CullingOf(*enemy), engine::AnimatorCullingMode::CullCompletely);
    }
    PutHeroAt(Away + engine::Vector3{0.0f, 0.0f, 6.0f});
    for (Character* enemy : enemies)
    {
        EXPECT_TRUE(enemy->GetCharacterAI()->Enabled());
        EXPECT_EQ(CullingOf(*enemy), engine::AnimatorCullingMode::CullUpdateTransforms);
    }
}

TEST_F(ActivatorAITest, EachHalfWorksAlone)
{
    struct Case
    {
        bool disableOnStart;
        bool withTrigger;
        bool asleepAtFirst;
        engine::AnimatorCullingMode cullingAtFirst;
        bool awakeAfterEntry;
        engine::AnimatorCullingMode cullingAfterEntry;
    };
    using Mode = engine::AnimatorCullingMode;
    // With only a trigger, the soldier is awake and always animated at first, and the entry still
    // changes his culling. With only the disabling, he goes to sleep and the hero's arrival
    // changes nothing.
    for (const Case& c : {Case{false, true, false, Mode::AlwaysAnimate, true, Mode::CullUpdateTransforms},
                          Case{true, false, true, Mode::CullCompletely, false, Mode::CullCompletely}})
    {
        SCOPED_TRACE(testing::Message() << "disable on start " << c.disableOnStart << ", trigger " << c.withTrigger);
        // Each case gets its own sandbox, closed by Stop at the end of the pass, so nothing the
        // first case woke or culled reaches the second.
        Start();
        MakeEnemySquad("Sleepers", 1, false);
        const engine::Vector3 wakeAt = Away + engine::Vector3{0.0f, 0.0f, 6.0f};
        PlayerTrigger& trigger = MakeTrigger("Wake", wakeAt);
        // The trigger stands in the scene in both cases. Without the reference to it, the hero
        // walks into a trigger the activator doesn't know.
        MakeActivator(c.disableOnStart, c.withTrigger ? &trigger : nullptr);
        EXPECT_EQ(!enemies[0]->GetCharacterAI()->Enabled(), c.asleepAtFirst);
        EXPECT_EQ(CullingOf(*enemies[0]), c.cullingAtFirst);
        PutHeroAt(wakeAt);
        EXPECT_EQ(enemies[0]->GetCharacterAI()->Enabled(), c.awakeAfterEntry);
        EXPECT_EQ(CullingOf(*enemies[0]), c.cullingAfterEntry);
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
