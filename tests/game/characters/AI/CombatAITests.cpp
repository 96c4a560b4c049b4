/*
 * Puts fighters into small staged situations and checks what the combat AI decides: whom it
 * chases, how far off it stands, when it looks for somebody else, and when it rests or follows a
 * leader. A fighter stays where it was placed unless the test moves it, so distances can be worked
 * out from the numbers in the test. Reactions to an event are checked right after the call;
 * periodic checks are given time with Seconds or Frames. The tables give the edges of each rule,
 * and the last test runs a whole fight to count allocations.
 */
#include "engine/navigation/NavigationWorld.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/CombatAIStates/CombatPoint.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "tests/game/characters/AI/CombatAIFixture.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::AI::Combat::CombatChaseState;
using Quorvane::AI::Combat::CombatPoint;
using Quorvane::Combat::CombatSquad;
using Quorvane::Combat::ICombatTarget;

namespace
{

// Adds crowding to the fixture. How many attackers a target has, and in which order they came,
// decides much of the AI's behaviour, so the tests need attackers that do nothing except hold a
// place.
class CombatAITest : public CombatAIFixture
{
protected:
    // Blue fighters far away whose combats the tests register as attackers by hand.
    CharacterCombat& Bystander()
    {
        // The count is read before the new one is added, so they stand in a row at (40, 40), (40,
        // 43), (40, 46) and so on, far from the action. They have no AI and never act on their
        // own.
        bystanders.push_back(MakeFighter("Bystander" + std::to_string(bystanders.size()), *blue, 40.0f,
                                         40.0f + 3.0f * static_cast<float>(bystanders.size()), false));
        return *bystanders.back().combat;
    }
    // Makes new bystanders on each call, so calls add up. A fighter that starts its chase after
    // Crowd(target, 2) gets index 2 and is the third attacker.
    void Crowd(const AiFighter& target, int attackers)
    {
        for (int i = 0; i < attackers; ++i)
            target.Attackers().RegisterAttacker(Bystander());
    }

    // Kept for the count that names and places the next one; the fighters themselves live in the
    // scene.
    std::vector<AiFighter> bystanders;
};

// --- Picking a target ---

struct TargetSetup
{
    float x;
    float z;
    // Bystanders registered on the target before the pick.
    int attackers;
    // Places the target grants beyond the usual two.
    int allowance;
};

// One search: the candidates in list order, the optional bounds and the index of the one that must
// be chosen.
struct PickCase
{
    const char* name;
    std::vector<TargetSetup> targets;
    float boundsHalfSize; // 0: no fight bounds
    // An index into the targets above.
    int expected;
};

class CombatAIPickTest : public CombatAITest, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(CombatAIPickTest, TakesTheNearestRoomyTargetInTheBoundsElseTheFirst)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    // Without this call the fighter has no bounds, and then no target counts as outside.
    if (GetParam().boundsHalfSize > 0.0f)
        SetBounds(me, {&MakeBounds(0.0f, 0.0f, GetParam().boundsHalfSize)});
    std::vector<AiFighter> targets;
    std::vector<engine::Ref<ICombatTarget>> list;
    for (const TargetSetup& setup : GetParam().targets)
    {
        // The list refers to the characters in the scene and not to the elements of this vector,
        // so growing the vector does not disturb it.
        targets.push_back(MakeFighter("T" + std::to_string(targets.size()), *red, setup.x, setup.z, false));
        targets.back().Attackers().SetAdditionalAttackersCount(setup.allowance);
        Crowd(targets.back(), setup.attackers);
        list.emplace_back(targets.back().Target());
    }
    // The candidates are passed in directly, so none of them has to enter the detector first.
    ICombatTarget* picked = me.ai->SearchForEnemyState().TryFindNewTarget(list);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked, &targets[static_cast<std::size_t>(GetParam().expected)].Target()) << GetParam().name;
}

// The fighter stands at the origin. In the bounds case the box reaches to 4, so (4.5, 0) is out
// while (3.5, 3.5) is in, although at about 4.95 it is farther away: the box decides before the
// distance does. Two attackers fill a target, so the one at 5 beats the one at 2, unless an
// allowance of 1 makes room for a third. When no candidate qualifies, the first is returned, even
// the one at 8 outside the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombatAIPickTest,
    ::testing::Values(PickCase{"nearest", {{6, 0, 0, 0}, {3, 0, 0, 0}}, 0.0f, 1},
                      PickCase{"a tie keeps the earlier", {{0, 3, 0, 0}, {3, 0, 0, 0}}, 0.0f, 0},
                      PickCase{"outside the bounds is skipped", {{4.5f, 0, 0, 0}, {3.5f, 3.5f, 0, 0}}, 4.0f, 1},
                      PickCase{"one attacker still leaves room", {{2, 0, 1, 0}, {5, 0, 0, 0}}, 0.0f, 0},
                      PickCase{"two attackers crowd it", {{2, 0, 2, 0}, {5, 0, 0, 0}}, 0.0f, 1},
                      PickCase{"an allowance admits a third", {{2, 0, 2, 1}, {5, 0, 0, 0}}, 0.0f, 0},
                      PickCase{"all crowded: the first", {{6, 0, 2, 0}, {2, 0, 2, 0}}, 0.0f, 0},
                      PickCase{"crowded or outside: the first, wherever", {{8, 0, 0, 0}, {2, 0, 2, 0}}, 4.0f, 0}));

TEST_F(CombatAITest, AnEmptyListGivesNoTarget)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    // The rule of falling back on the first candidate needs a first one, so an empty list gives
    // null.
    EXPECT_EQ(me.ai->SearchForEnemyState().TryFindNewTarget({}), nullptr);
}

TEST_F(CombatAITest, TheFallbackTargetIsChasedOnlyInsideTheFightBounds)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 2.0f)});
    const AiFighter outside = MakeFighter("Outside", *red, 3.0f, 0.0f, false);
    Enter(me, outside);
    // Called without a list, the search uses what the detector holds, here a single enemy at x = 3
    // with the box ending at 2. It could only be the fallback, so no chase begins and no place
    // among its attackers is taken.
    me.ai->SearchForEnemyState().TryFindNewTarget();
    EXPECT_EQ(me.ChaseTarget(), nullptr);
    EXPECT_EQ(outside.Attackers().AttackersCount(), 0);

    const AiFighter inside = MakeFighter("Inside", *red, 1.0f, 1.0f, false);
    Enter(me, inside);
    // The detector now holds both enemies. The new one at (1, 1) lies in the box and is chased,
    // although the other one entered first.
    me.ai->SearchForEnemyState().TryFindNewTarget();
    EXPECT_EQ(me.ChaseTarget(), &inside.Target());
    EXPECT_EQ(me.AttackerIndexOn(inside), 0);
    EXPECT_TRUE(me.ai->InChaseMode());
}

// --- The chase distance ---

struct DistanceCase
{
    // This is also the index the fighter gets when it joins.
    int attackersBeforeMe;
    // How hard the fighter itself is pressed.
    int attackersOnMe;
    // Both ends are allowed. They are equal where nothing random is added to the attack range.
    float min;
    float max;
};

class CombatAIDistanceTest : public CombatAITest, public ::testing::WithParamInterface<DistanceCase>
{
};

TEST_P(CombatAIDistanceTest, AddsDistanceForLateAttackersAndForBeingPressed)
{
    // The weapon data is shared by the fighters of the test, so the range is set once, before they
    // are made.
    parts.bareHands->SetAttackRange(3.0f);
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 0.0f, 4.0f, false);
    Crowd(target, GetParam().attackersBeforeMe);
    // Registers the fighter behind the attackers that are already there, which fixes its index for
    // the distance.
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // The fighter is crowded after it has a target, since one without a target turns on its first
    // attacker.
    Crowd(me, GetParam().attackersOnMe);
    // The chase is started again so that the distance is worked out anew, this time with the
    // attackers that now press the fighter.
    me.ai->SearchForEnemyState().StartChase(target.Target());

    const float distance = me.ai->ChaseState().DistanceFromTarget();
    EXPECT_GE(distance, GetParam().min);
    EXPECT_LE(distance, GetParam().max);
    // The goal keeps that distance less 0 to 1.
    const float goalDistance = glm::distance(me.movement->goal, target.character->Position());
    EXPECT_GE(goalDistance, distance - 1.0f - 1e-4f);
    EXPECT_LE(goalDistance, distance + 1e-4f);
}

// The base is the attack range of 3. Being third on the target adds 1 to 4, which gives 4 to 7,
// and having two attackers of its own adds 3 to 5, which gives 6 to 8. Together they give 3 + 1 +
// 3 = 7 up to 3 + 4 + 5 = 12. A single attacker on either side adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CombatAIDistanceTest,
                         ::testing::Values(DistanceCase{0, 0, 3.0f, 3.0f}, DistanceCase{1, 0, 3.0f, 3.0f},
                                           DistanceCase{2, 0, 4.0f, 7.0f}, DistanceCase{0, 1, 3.0f, 3.0f},
                                           DistanceCase{0, 2, 6.0f, 8.0f}, DistanceCase{2, 2, 7.0f, 12.0f}));

struct StraightCase
{
    // With nobody else around, the attack range is also the chase distance.
    float range;
    // False means that at least one of the draws has to leave the line.
    bool straight;
};

class CombatAIStraightTest : public CombatAITest, public ::testing::WithParamInterface<StraightCase>
{
};

TEST_P(CombatAIStraightTest, AtTwoOrLessTheGoalLiesOnTheLineFromTheTargetToTheFighter)
{
    parts.bareHands->SetAttackRange(GetParam().range);
    // The fighter stands straight down the z axis from the target, so a goal on the line between
    // them has x = 0 and a negative z.
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, -4.0f);
    const AiFighter target = MakeFighter("T", *red, 0.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    bool allOnTheLine = true;
    for (int draw = 0; draw < 20; ++draw)
    {
        // Entering the chase state again draws a new goal. Twenty draws make it very unlikely that
        // a spread of goals passes for a line, and the fixed seed makes the outcome the same on
        // each run.
        me.ai->SetBrainState(me.ai->ChaseState());
        allOnTheLine = allOnTheLine && std::abs(me.movement->goal.x) < 1e-4f && me.movement->goal.z < 0.0f;
        // Checked for each draw, including those whose goal lies beside the line: the fighter at z
        // = -4 looks along +z.
        EXPECT_NEAR(me.movement->goalFacing.z, 1.0f, 1e-4f) << "facing the target";
    }
    EXPECT_EQ(allOnTheLine, GetParam().straight);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombatAIStraightTest,
                         ::testing::Values(StraightCase{2.0f, true}, StraightCase{1.5f, true},
                                           StraightCase{3.0f, false}));

struct StillCase
{
    // Moves the target sideways along z, away from the line between the two.
    float targetMovesBy;
    // New orders expected within the second that follows.
    int extraOrders;
};

class CombatAIStillTargetTest : public CombatAITest, public ::testing::WithParamInterface<StillCase>
{
};

TEST_P(CombatAIStillTargetTest, OnlyATargetThatWalkedAwayFromTheGoalMakesTheChaserRePosition)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // The chase has already given its first order, so the count is noted here and only later ones
    // are measured.
    const int orders = me.movement->moveOrders;
    target.character->GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, GetParam().targetMovesBy});
    Seconds(1.0f);
    EXPECT_EQ(me.movement->moveOrders, orders + GetParam().extraOrders);
    EXPECT_LE(glm::distance(me.movement->goal, target.character->Position()), 2.0f + 1e-4f);
}

// At the default range of 2 the goal lies 1 to 2 from the target at x = 3, so x is between 1 and
// 2. Once the target is 3 off to the side, that goal is at least the root of 1 + 9 away, about
// 3.16 and more than 2, so one new order follows. A target that stays put causes none.
INSTANTIATE_TEST_SUITE_P(Cases, CombatAIStillTargetTest, ::testing::Values(StillCase{0.0f, 0}, StillCase{3.0f, 1}));

TEST_F(CombatAITest, ArrivingStandsFacingTheTargetAndALaterSpotIsTakenAfterTheStandTime)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // Claims arrival without moving the fighter, so it still stands at the origin with the target
    // along +x.
    me.movement->standing = true;
    Seconds(0.2f);
    EXPECT_TRUE(me.ai->ChaseState().IsStanding());
    EXPECT_EQ(me.ai->ActionState(), &me.ai->IdleActionState());
    EXPECT_NEAR(me.movement->lastRotation.x, 1.0f, 1e-3f) << "turned to the target";
    const int orders = me.movement->moveOrders;
    // The target has not moved, so the later order comes from the stand time running out and not
    // from following it.
    Seconds(4.2f);
    EXPECT_GT(me.movement->moveOrders, orders) << "a new spot around the target";
}

TEST_F(CombatAITest, ATargetStandingOutsideTheFightBoundsAtACheckSendsTheFighterToRest)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    // The box ends at 2: the target starts inside at 1.5 and is then put at 3, while the rest
    // point at (1, 1) is inside.
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 2.0f)});
    RestPoint& point = MakeRestPoint(1.0f, 1.0f);
    const AiFighter target = MakeFighter("T", *red, 1.5f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    target.character->GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, 0.0f});
    // The target never was in the detector, so nothing announces that it left. The fighter finds
    // out at its periodic check, and 30 frames are enough for one to run.
    Seconds(0.6f);
    EXPECT_FALSE(me.ai->InChaseMode());
    EXPECT_EQ(point.StoredCharacter(), me.character);
    EXPECT_EQ(me.movement->goal, point.Position());
}

// --- Re-targeting ---

TEST_F(CombatAITest, AThirdAttackerLooksForALessCrowdedTargetAtTheChaseCheck)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter crowded = MakeFighter("Crowded", *red, 3.0f, 0.0f, false);
    const AiFighter roomy = MakeFighter("Roomy", *red, 0.0f, 4.0f, false);
    // Both enemies have to be in the detector, because the new search chooses among those it
    // holds.
    Enter(me, crowded);
    Enter(me, roomy);
    // Two bystanders take places 0 and 1, so the fighter becomes the third attacker and will look
    // elsewhere.
    Crowd(crowded, 2);
    me.ai->SearchForEnemyState().ChaseNewTarget(crowded.Target());
    ASSERT_EQ(me.AttackerIndexOn(crowded), 2);
    Seconds(2.1f);
    // The new target is farther away, 4 against 3, so it was chosen for its room and not for being
    // near.
    EXPECT_EQ(me.ChaseTarget(), &roomy.Target());
    EXPECT_EQ(me.AttackerIndexOn(crowded), -1);
}

TEST_F(CombatAITest, TheSecondAttackerKeepsItsTarget)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    // Nearer than the current target and without attackers, so it would win a new search. The
    // fighter stays because the second attacker does not make one.
    const AiFighter roomy = MakeFighter("Roomy", *red, 0.0f, 2.0f, false);
    Enter(me, target);
    Enter(me, roomy);
    Crowd(target, 1);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    Seconds(4.0f);
    EXPECT_EQ(me.ChaseTarget(), &target.Target());
    EXPECT_EQ(me.AttackerIndexOn(target), 1);
}

TEST_F(CombatAITest, AFighterTurnsOnTheFirstOneWhoAttacksIt)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    const AiFighter attacker = MakeFighter("A", *red, -3.0f, 0.0f, false);
    // The bystander takes place 0, which leaves the fighter second and therefore not the main
    // fighter, so that it is free to turn on somebody else.
    Crowd(target, 1);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    ASSERT_FALSE(me.ai->SearchForEnemyState().IsMainFighter());
    // The attacker never enters the detector. Being registered on the fighter is enough to make it
    // a target later.
    me.Attackers().RegisterAttacker(*attacker.combat);
    EXPECT_EQ(me.ChaseTarget(), &target.Target()) << "it has a target, so the first attacker waits for the check";
    Seconds(2.1f);
    EXPECT_EQ(me.ChaseTarget(), &attacker.Target());
    EXPECT_EQ(me.AttackerIndexOn(target), -1);
    EXPECT_EQ(me.AttackerIndexOn(attacker), 0);
}

TEST_F(CombatAITest, TheMainFighterKeepsItsTarget)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    const AiFighter attacker = MakeFighter("A", *red, -3.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // Place 0 makes it the main fighter. This is the only difference from the test above, and it
    // is what keeps the attacker from drawing it away, here over 200 frames.
    ASSERT_TRUE(me.ai->SearchForEnemyState().IsMainFighter());
    me.Attackers().RegisterAttacker(*attacker.combat);
    Seconds(4.0f);
    EXPECT_EQ(me.ChaseTarget(), &target.Target());
    EXPECT_EQ(me.AttackerIndexOn(target), 0);
}

TEST_F(CombatAITest, AFighterWithoutATargetTakesItsFirstAttacker)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter attacker = MakeFighter("A", *red, -3.0f, 0.0f, false);
    // No frame is run: the registration itself starts the chase.
    me.Attackers().RegisterAttacker(*attacker.combat);
    EXPECT_EQ(me.ChaseTarget(), &attacker.Target());
    EXPECT_TRUE(me.ai->InChaseMode());
}

TEST_F(CombatAITest, ATargetWhoseLogicIsSwitchedOffIsDroppedAtOnce)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // Again no frame is run, so the chaser must hear of the switch directly. It gives up its
    // place, goes idle and stays ready for a new search.
    target.character->DisableLogic();
    EXPECT_EQ(me.ChaseTarget(), nullptr);
    EXPECT_EQ(target.Attackers().AttackersCount(), 0);
    EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    EXPECT_TRUE(me.ai->SearchForEnemyState().CanFindNewTargets());
}

// A fighter that took its first attacker as its target holds a place among that attacker's attackers even though
// the attacker never entered its own detector; its death must give that place up.
TEST_F(CombatAITest, ADeadFighterNoLongerHoldsAPlaceAmongItsTargetsAttackers)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter attacker = MakeFighter("A", *red, -3.0f, 0.0f);
    // The chase registers the attacker on the fighter, and the fighter, having no target yet,
    // takes the attacker as its own in return. That is how it comes to hold place 0 without the
    // detector.
    attacker.ai->SearchForEnemyState().ChaseNewTarget(me.Target());
    ASSERT_EQ(me.AttackerIndexOn(attacker), 0);
    const AiFighter second = MakeFighter("S", *blue, 2.0f, 2.0f);
    second.ai->SearchForEnemyState().ChaseNewTarget(attacker.Target());
    ASSERT_EQ(second.AttackerIndexOn(attacker), 1);

    // The checks follow at once, so the place has to be given up during the death itself and not
    // at a later frame.
    me.character->Health().Kill();
    EXPECT_EQ(me.AttackerIndexOn(attacker), -1);
    EXPECT_EQ(attacker.Attackers().AttackersCount(), 1);
    EXPECT_EQ(second.AttackerIndexOn(attacker), 0) << "the living one moves up to the close slot";
    EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    EXPECT_EQ(me.ai->ActionState(), &me.ai->IdleActionState());
}

// A fighter that falls in a fight sees its enemies leave as its detector goes off, which sends it to rest: its
// corpse must not keep the rest point from the living, nor one it held before.
TEST_F(CombatAITest, AFallenFighterFreesTheRestPointItHolds)
{
    const AiFighter me = MakeFighter("Me", *blue, 1.0f, 1.0f);
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 6.0f)});
    RestPoint& point = MakeRestPoint(4.0f, 4.0f);
    // Resting first makes the fighter claim the point, so that it has one to lose when it dies.
    me.ai->SetBrainState(me.ai->BrainRestState());
    ASSERT_EQ(point.StoredCharacter(), me.character);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    Enter(me, target);
    me.ai->SearchForEnemyState().TryFindNewTarget();
    ASSERT_EQ(me.ChaseTarget(), &target.Target());

    me.character->Health().Kill();
    EXPECT_EQ(point.StoredCharacter(), nullptr);
    EXPECT_EQ(me.ai->BrainRestState().HeldRestPoint(), nullptr);
    EXPECT_EQ(target.Attackers().AttackersCount(), 0);
    EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    // The provider passes over claimed points, so a second fighter that gets this one shows that
    // it is free for others as well.
    const AiFighter other = MakeFighter("O", *blue, 4.0f, 3.0f);
    SetBounds(other, {&MakeBounds(0.0f, 0.0f, 6.0f)});
    other.ai->SetBrainState(other.ai->BrainRestState());
    EXPECT_EQ(point.StoredCharacter(), other.character) << "the living take the point";
}

// --- The detector ---

TEST_F(CombatAITest, TheLastEnemyLeavingDropsTheTargetAndSendsTheFighterToARestPointInItsBounds)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 6.0f)});
    // Outside the box of 6 and therefore not to be chosen.
    MakeRestPoint(20.0f, 0.0f);
    RestPoint& inside = MakeRestPoint(4.0f, 4.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    Enter(me, target);
    me.ai->SearchForEnemyState().TryFindNewTarget();
    ASSERT_EQ(me.ChaseTarget(), &target.Target());

    // The detector is empty after this, so there is no other enemy to turn to and the fighter goes
    // to rest.
    Exit(me, target);
    EXPECT_EQ(me.ChaseTarget(), nullptr);
    EXPECT_EQ(target.Attackers().AttackersCount(), 0);
    EXPECT_EQ(inside.StoredCharacter(), me.character);
    EXPECT_EQ(me.movement->goal, inside.Position());
    // The rest state claims the point and gives the move order, after which the brain is idle
    // again.
    EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    EXPECT_TRUE(me.ai->SearchForEnemyState().CanFindNewTargets());
}

TEST_F(CombatAITest, RestingAgainReleasesTheHeldPointAndWithoutBoundsTheFighterStopsWhereItStands)
{
    const AiFighter me = MakeFighter("Me", *blue, 1.0f, 1.0f);
    ZoneBounds& bounds = MakeBounds(0.0f, 0.0f, 6.0f);
    SetBounds(me, {&bounds});
    RestPoint& point = MakeRestPoint(4.0f, 4.0f);
    me.ai->SetBrainState(me.ai->BrainRestState());
    ASSERT_EQ(point.StoredCharacter(), me.character);

    // With the bounds gone, resting again must still let go of the point claimed before, though
    // there is no new one to replace it.
    SetBounds(me, {});
    me.ai->SetBrainState(me.ai->BrainRestState());
    EXPECT_EQ(point.StoredCharacter(), nullptr);
    EXPECT_EQ(me.ai->BrainRestState().HeldRestPoint(), nullptr);
    // Stopping is an order to move to the spot where the fighter already stands.
    EXPECT_EQ(me.movement->goal, me.character->Position());
    EXPECT_EQ(restPoints->asked, 1) << "empty bounds find no point";
}

TEST_F(CombatAITest, TheChaseTargetLeavingStartsANewSearchWhileTheOldTargetStaysRegistered)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter first = MakeFighter("First", *red, 3.0f, 0.0f, false);
    const AiFighter other = MakeFighter("Other", *red, 0.0f, 3.0f, false);
    Enter(me, first);
    Enter(me, other);
    me.ai->SearchForEnemyState().ChaseNewTarget(first.Target());
    // Leaving idles the chase; the search takes the other one, and only then is the first one let go.
    Exit(me, first);
    EXPECT_EQ(me.ChaseTarget(), &other.Target());
    EXPECT_EQ(me.AttackerIndexOn(first), -1);
}

// --- The leader follower ---

struct FightCase
{
    // The leader stands at the origin and the goal lies on the x axis, so this number is the
    // distance between them.
    float goalFromLeader;
    // Whether the fighter may look for targets afterwards; the test switches that off beforehand.
    bool searchesAfter;
    bool pulledBack;
};

class CombatAIFollowFightTest : public CombatAITest, public ::testing::WithParamInterface<FightCase>
{
};

TEST_P(CombatAIFollowFightTest, AFightMayPullASoldierTwelveFromItsLeaderBeforeItComesBack)
{
    const AiFighter leader = MakeFighter("Leader", *blue, 0.0f, 0.0f, false);
    const AiFighter me = MakeFighter("Me", *blue, 2.0f, 0.0f);
    me.ai->SetLeader(*leader.combat, engine::Vector3{2.0f, 0.0f, 0.0f});
    // The fighter itself stays at x = 2, so the distance that counts is the one from the leader to
    // its ordered goal.
    me.ai->MoveTo(engine::Vector3{GetParam().goalFromLeader, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    // Off beforehand, so a true afterwards can only come from the call that follows.
    me.ai->SearchForEnemyState().SetCanFindNewTargets(false);
    me.ai->FollowLeaderState().HandleInFightLogic();

    EXPECT_EQ(me.ai->SearchForEnemyState().CanFindNewTargets(), GetParam().searchesAfter);
    const float distance = glm::distance(me.ai->MoveState().TargetPosition(), leader.character->Position());
    if (GetParam().pulledBack)
    {
        // The new goal lies 2 to 5 from the leader, and no facing is asked for on arrival.
        EXPECT_GE(distance, 2.0f - 1e-4f);
        EXPECT_LE(distance, 5.0f + 1e-4f);
        EXPECT_FALSE(me.ai->MoveState().RotateOnMovementFinished());
        EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    }
    else
    {
        EXPECT_FLOAT_EQ(distance, GetParam().goalFromLeader);
    }
}

// Both limits belong to the nearer outcome of their side: at exactly 5 the soldier may still
// search, and at exactly 12 it is already pulled back. In between, at 8 and 11.9, neither its goal
// nor its search switch is touched.
INSTANTIATE_TEST_SUITE_P(Cases, CombatAIFollowFightTest,
                         ::testing::Values(FightCase{4.0f, true, false}, FightCase{5.0f, true, false},
                                           FightCase{8.0f, false, false}, FightCase{11.9f, false, false},
                                           FightCase{12.0f, false, true}, FightCase{20.0f, false, true}));

struct CloseCase
{
    const char* name;
    // The soldier's place relative to the leader, who faces +z, so a negative z is behind.
    engine::Vector3 offset;
    bool leaderMoving;
    // The share of the offset that is left after closing up: 1 keeps the place, 0 puts it on the
    // leader.
    float expectedScale;
};

class CombatAIFollowCloseTest : public CombatAITest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CombatAIFollowCloseTest, ASoldierBehindAWalkingLeaderClosesUp)
{
    const AiFighter leader = MakeFighter("Leader", *blue, 10.0f, 10.0f, false);
    leader.movement->moving = GetParam().leaderMoving;
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    me.ai->SetLeader(*leader.combat, GetParam().offset);
    for (int draw = 0; draw < 10; ++draw)
    {
        // Each call gives a new order with a fresh random shift, so ten calls test the spread and
        // not one lucky draw.
        me.ai->OnLeaderStartedFight();
        const engine::Vector3 expected = leader.character->Position() + GetParam().offset * GetParam().expectedScale;
        // The shift is at most 0.5 on each axis, checked separately for x and z.
        EXPECT_LE(std::abs(me.movement->goal.x - expected.x), 0.5f + 1e-4f) << GetParam().name;
        EXPECT_LE(std::abs(me.movement->goal.z - expected.z), 0.5f + 1e-4f) << GetParam().name;
        EXPECT_FLOAT_EQ(me.movement->goal.y, 0.0f);
    }
}

// The share is 1 less the cosine between the offset and straight back, and never above 1. Straight
// behind the cosine is 1, so nothing is left. Diagonally it is 0.7071, so 0.2929 is left and
// -2.828 shrinks to about -0.83 on both axes. Beside the leader it is 0, and ahead the place is
// kept as it is. A standing leader changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CombatAIFollowCloseTest,
                         ::testing::Values(CloseCase{"straight behind", {0.0f, 0.0f, -4.0f}, true, 0.0f},
                                           CloseCase{
                                               "diagonally behind", {-2.828f, 0.0f, -2.828f}, true, 1.0f - 0.7071f},
                                           CloseCase{"beside", {4.0f, 0.0f, 0.0f}, true, 1.0f},
                                           CloseCase{"ahead", {0.0f, 0.0f, 4.0f}, true, 1.0f},
                                           CloseCase{"behind a standing leader", {0.0f, 0.0f, -4.0f}, false, 1.0f}));

TEST_F(CombatAITest, InPeaceASoldierFiveFromItsPlaceWalksBack)
{
    const AiFighter leader = MakeFighter("Leader", *blue, 0.0f, 0.0f, false);
    const AiFighter me = MakeFighter("Me", *blue, 2.0f, 0.0f);
    me.ai->SetLeader(*leader.combat, engine::Vector3{2.0f, 0.0f, 0.0f});
    // The soldier's place is at x = 2, so this goal is 4.9 away and the next one exactly 5, which
    // is where walking back begins.
    me.ai->MoveTo(engine::Vector3{6.9f, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    const int orders = me.movement->moveOrders;
    Seconds(0.5f);
    EXPECT_EQ(me.movement->moveOrders, orders) << "4.9 from its place";

    me.ai->MoveTo(engine::Vector3{7.0f, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    Seconds(0.5f);
    // A shift of up to 0.5 on both axes can put the goal about 0.707 from the place, hence the
    // 0.75.
    EXPECT_LE(glm::distance(me.movement->goal, engine::Vector3{2.0f, 0.0f, 0.0f}), 0.75f);
    EXPECT_FALSE(me.ai->MoveState().RotateOnMovementFinished());
}

// --- The move state ---

struct ArrivalCase
{
    // Whether the fighter takes the facing given with the order.
    bool rotateOnArrival;
    engine::Vector3 expectedFacing;
};

class CombatAIArrivalTest : public CombatAITest, public ::testing::WithParamInterface<ArrivalCase>
{
};

TEST_P(CombatAIArrivalTest, OnArrivalTheFighterTurnsToTheAskedFacingOrKeepsItsOwn)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    me.ai->MoveTo(engine::Vector3{3.0f, 0.0f, 0.0f}, engine::Vector3{1.0f, 0.0f, 0.0f});
    // Set after the order, so that it holds for the move under way.
    me.ai->MoveState().SetRotateOnMovementFinished(GetParam().rotateOnArrival);
    EXPECT_EQ(me.movement->goal, (engine::Vector3{3.0f, 0.0f, 0.0f}));
    Frames(4);
    // The recorded rotation is still its starting zero vector, which means that no turn was
    // ordered yet.
    EXPECT_EQ(me.movement->lastRotation, engine::Vector3{0.0f}) << "still walking";
    me.movement->standing = true;
    Frames(6);
    EXPECT_EQ(me.movement->lastRotation, GetParam().expectedFacing);
}

// The order asks for +x while the fighter faces +z. With the switch off a turn is still ordered on
// arrival, but to the facing it already has.
INSTANTIATE_TEST_SUITE_P(Cases, CombatAIArrivalTest,
                         ::testing::Values(ArrivalCase{true, {1.0f, 0.0f, 0.0f}},
                                           ArrivalCase{false, {0.0f, 0.0f, 1.0f}}));

// --- Switches, start and the meeting point ---

TEST_F(CombatAITest, WhileTheAIIsOffEveryStateItIsAskedForIsTheIdleOne)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    me.ai->DisableLogic();
    // Noted after the switch, so an order given while switching off would not be counted against
    // the requests below.
    const int orders = me.movement->moveOrders;
    // Three ways in are tried: a brain state, a move and a new target. Each has to end in the idle
    // states without an order.
    me.ai->SetBrainState(me.ai->ChaseState());
    me.ai->MoveTo(engine::Vector3{5.0f, 0.0f, 5.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    EXPECT_EQ(me.ai->BrainState(), &me.ai->BrainIdle());
    EXPECT_EQ(me.ai->ActionState(), &me.ai->IdleActionState());
    EXPECT_EQ(me.movement->moveOrders, orders);

    // The same request as before now goes through, so it was refused because of the switch and not
    // because of the situation.
    me.ai->EnableLogic();
    me.ai->SetBrainState(me.ai->ChaseState());
    EXPECT_TRUE(me.ai->InChaseMode());
    EXPECT_GT(me.movement->moveOrders, orders);
}

TEST_F(CombatAITest, WithoutACombatComponentTheAILogsAndStaysInert)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f, true, false);
    EXPECT_TRUE(engine.Logs().Contains(engine::LogLevel::Error,
                                       "Trying To Use Combat AI On Character Without CharacterCombat"));
    // Null and not the idle state: the AI was never started, and the frames that follow have to
    // cope with that.
    EXPECT_EQ(me.ai->BrainState(), nullptr);
    Seconds(1.0f);
    EXPECT_EQ(me.movement->moveOrders, 0);
}

TEST_F(CombatAITest, ACombatPointMeetsHalfWayAndStandsEachFighterAtItsOffsetFacingTheOwner)
{
    // No mesh is near, so the mid point stays where it is.
    engine->AddModule<engine::NavigationWorld>();
    const AiFighter owner = MakeFighter("Owner", *blue, 0.0f, 0.0f);
    const AiFighter first = MakeFighter("First", *red, 4.0f, 0.0f);
    const AiFighter second = MakeFighter("Second", *red, 0.0f, 4.0f);
    // The other two keep their own offset, which the numbers below show to be 0.7.
    SetField(*second.ai, "_offsetFromCombatPoint", 1.5f);
    CombatPoint point(*owner.ai);
    // Comes before the fighters are registered, since their stands are measured from this point.
    // Owner at 0 and opponent at 4 give x = 2, and the owner stands 0.7 short of it at 1.3.
    point.CalculateMidPoint(*first.ai);
    EXPECT_NEAR(point.WorldPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(point.OwnerFightDirection().x, 1.0f, 1e-4f);
    EXPECT_NEAR(point.OwnerFightPosition().x, 2.0f - 0.7f, 1e-4f);

    // The opponent gets the mirrored stand, 2 + 0.7 = 2.7, and looks back along -x.
    const auto [firstStand, firstFacing] = point.RegisterNewFighter(*first.ai);
    EXPECT_NEAR(firstStand.x, 2.7f, 1e-4f);
    EXPECT_NEAR(firstFacing.x, -1.0f, 1e-4f);
    // The next fighter is placed square to that line: 1.5 from the mid point along +z, looking
    // back along -z.
    const auto [secondStand, secondFacing] = point.RegisterNewFighter(*second.ai);
    EXPECT_NEAR(secondStand.x, 2.0f, 1e-4f);
    EXPECT_NEAR(secondStand.z, 1.5f, 1e-4f);
    EXPECT_NEAR(secondFacing.z, -1.0f, 1e-4f);

    int removed = 0;
    point.AllFightersRemoved.Subscribe([&](CombatPoint&) { ++removed; });
    point.RemoveFighter(*first.ai);
    EXPECT_EQ(removed, 0);
    point.RemoveFighter(*second.ai);
    // Removing a fighter that is already gone must not raise the event a second time.
    point.RemoveFighter(*second.ai);
    EXPECT_EQ(removed, 1);
}

// Two small leaderless squads (three against three) of immortal fighters, both fighting inside one zone, chase
// and press each other; once warmed up, their frames allocate nothing.
TEST_F(CombatAITest, ASteadyFightOfTwoSmallSquadsAllocatesNothing)
{
    ZoneBounds& arena = MakeBounds(0.0f, 0.0f, 10.0f);
    std::vector<AiFighter> fighters;
    for (const char* team : {"Blue", "Red"})
    {
        auto& squad = Scene().CreateGameObject(std::string(team) + "Squad").AddComponent<CombatSquad>();
        // Written before Initialize, after which the soldiers have the zone as their own fight
        // bounds.
        SetField(squad, "_fightBounds", std::vector<engine::Ref<ZoneBounds>>{engine::Ref<ZoneBounds>(arena)});
        const bool isBlue = std::string(team) == "Blue";
        for (int i = 0; i < 3; ++i)
        {
            // The squads face each other in two columns at x = -2 and x = 2, with z at 0, 1.5 and
            // 3, well inside the zone.
            fighters.push_back(MakeFighter(team + std::to_string(i), isBlue ? *blue : *red, isBlue ? -2.0f : 2.0f,
                                           static_cast<float>(i) * 1.5f));
            squad.AddNewSoldier(*fighters.back().ai);
        }
        squad.Initialize();
    }
    ASSERT_EQ(fighters.front().ai->BoundsConstrains().size(), 1u) << "the squad handed its fight bounds";
    for (const AiFighter& fighter : fighters)
    {
        // A multiplier of 0 turns damage into nothing, so nobody dies and the number of fighters
        // stays the same throughout.
        fighter.character->Health().DamageMultiplier().AddMultiplier(this, 0.0f);
        // Each fighter senses the three enemies, so both sides can choose and change targets.
        for (const AiFighter& other : fighters)
            if (fighter.character->Team() != other.character->Team())
                Enter(fighter, other);
    }
    // Kept outside the lambda, so the rhythm of arrivals runs on from one pass to the next.
    int tick = 0;
    auto fight = [&]
    {
        for (int frame = 0; frame < 150; ++frame)
        {
            // Arrivals now and then, so that standing, new spots and re-checks all run.
            ++tick;
            // The flag flips each 20 ticks, or 0.4 s: ticks 1 to 19 count as standing, 20 to 39 as
            // walking, 40 to 59 as standing again.
            for (const AiFighter& fighter : fighters)
                fighter.movement->standing = (tick / 20) % 2 == 0;
            engine.Step();
        }
    };
    // Two passes of 150 frames, 6 s in all, let buffers grow to their working size before the
    // count begins.
    fight();
    fight();
    for (const AiFighter& fighter : fighters)
    {
        // The animators' records are emptied so that what they gathered in the warm-up does not
        // make them grow during the counted pass.
        fighter.animator->upperBody.clear();
        fighter.animator->fullBody.clear();
    }
    EXPECT_EQ(engine::testing::AllocationsDuring(fight), 0u);
    int chasing = 0;
    for (const AiFighter& fighter : fighters)
        chasing += fighter.ChaseTarget() ? 1 : 0;
    // Guards the zero above: a fight that had died down would allocate nothing either.
    EXPECT_EQ(chasing, 6) << "everyone still fights";
}

} // namespace
