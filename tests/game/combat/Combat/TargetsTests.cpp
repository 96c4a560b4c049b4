/*
 * Checks how a fighter gathers, picks and loses targets, and what hits and bumps do to simple
 * objects. Detector enters and exits feed the fighter's EnemiesSearcher, which keeps those its own
 * team lists as enemies, signals the first arrival, the exits and the last departure, and selects
 * by entry order or by reach and cone. The tests feed the detectors by hand, so no physics runs
 * here. The bump tests drive their bender directly, without engine frames.
 */
#include "engine/math/Quat.h"
#include "engine/testing/AllocationCounter.h"
#include "game/combat/Combat/BumpBender.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/DefaultCombatTarget.h"
#include "tests/game/combat/Combat/FighterFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::EnemySearcher;
using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::Weapons::AttackData;

class TargetsTest : public FighterFixture
{
protected:
    // Records only what happens after the call. Tests call it before the enters to see the whole
    // story, or after them to leave the set-up out. All entries go into one journal without the
    // fighter's name, so use it for one fighter per test.
    void Journal(const Fighter& fighter)
    {
        EnemySearcher& searcher = fighter.combat->EnemiesSearcher();
        searcher.FirstEnemyEntered.Subscribe([this] { journal.push_back("FirstEnemyEntered"); });
        searcher.LastEnemyExited.Subscribe([this] { journal.push_back("LastEnemyExited"); });
        searcher.EnemyExited.Subscribe(
            [this](ICombatTarget& target)
            { journal.push_back("EnemyExited:" + dynamic_cast<Character&>(target).Name()); });
    }

    std::vector<std::string> journal;
};

TEST_F(TargetsTest, TeamsNeedNotListEachOther)
{
    Fighter blueOne = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter greenOne = MakeFighter("Green", *green, 0.0f, 1.5f);
    // Each direction is entered by its own call, because hostility is decided per side: Blue's
    // list answers for this one, Green's for the next.
    Enter(blueOne, greenOne);
    Enter(greenOne, blueOne);
    EXPECT_FALSE(blueOne.combat->HasEnemiesNearBy()) << "Blue does not list Green";
    EXPECT_EQ(blueOne.detector->EnteredItemsCount(), 1) << "the detector still holds it";
    EXPECT_TRUE(greenOne.combat->HasEnemiesNearBy()) << "Green lists Blue";
}

TEST_F(TargetsTest, TheLastEnemyLeavingIsAnnouncedBeforeItsExit)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter first = MakeFighter("Red1", *red, 0.0f, 1.5f);
    Fighter second = MakeFighter("Red2", *red, 1.0f, 1.5f);
    Journal(fighter);
    Enter(fighter, first);
    Enter(fighter, second);
    Exit(fighter, first);
    Exit(fighter, second);
    // The second enter adds no entry, as an enemy was already near. Red1 leaves while Red2 remains
    // and gives one entry; Red2 is the last, so its exit comes after LastEnemyExited.
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstEnemyEntered", "EnemyExited:Red1", "LastEnemyExited",
                                                 "EnemyExited:Red2"}));
}

TEST_F(TargetsTest, TheEarlierEnteredEnemyWinsOverACloserOne)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    // Far stands 2 m away and Close 0.8 m, so a choice by distance would return Close. Only the
    // order of the Enter calls below favours Far.
    Fighter far = MakeFighter("Far", *red, 0.0f, 2.0f);
    Fighter close = MakeFighter("Close", *red, 0.0f, 0.8f);
    Enter(fighter, far);
    Enter(fighter, close);
    ICombatTarget* best = nullptr;
    Quorvane::Combat::AdditionalCombatBehavior* behavior = nullptr;
    ASSERT_TRUE(fighter.combat->EnemiesSearcher().TryFindBestEnemy(best, behavior));
    EXPECT_EQ(best, static_cast<ICombatTarget*>(far.character));
    EXPECT_EQ(behavior, nullptr);
}

TEST_F(TargetsTest, ATeamChangeRebuildsTheNearEnemiesWithoutExits)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter greenOne = MakeFighter("Green", *green, 0.0f, 1.5f);
    Fighter redOne = MakeFighter("Red", *red, 0.0f, 1.0f);
    Enter(fighter, greenOne);
    Enter(fighter, redOne);
    // Subscribed after the enters, so the one FirstEnemyEntered expected below can only come from
    // the rebuild in SetTeam.
    Journal(fighter);
    // Green now lists Blue and itself: moved to Green, the fighter hunts the green one it already holds, not the red.
    SetField(*green, "_enemyTeams",
             std::vector<engine::Ref<CombatTeam>>{engine::Ref<CombatTeam>(*blue), engine::Ref<CombatTeam>(*green)});
    fighter.character->SetTeam(green.get());
    // The list is rebuilt within SetTeam, without a frame. The assertion stops the test before
    // entry 0 is read from an empty list.
    ASSERT_EQ(fighter.combat->EnemiesSearcher().NearEnemiesCount(), 1);
    EXPECT_EQ(fighter.combat->EnemiesSearcher().GetNearEnemy(0), static_cast<ICombatTarget*>(greenOne.character));
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstEnemyEntered"})) << "no exit for the red one";
}

TEST_F(TargetsTest, ATargetWhoseLogicGoesOffLeavesEverySearcher)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    Journal(fighter);
    // 500 is more than the enemy's 100 health, so it dies. Exit is not called: the death alone
    // must take it off the list.
    enemy.character->Health().ApplyDamage(500, engine::Vector3{0.0f}, AttackData::Default());
    EXPECT_FALSE(fighter.combat->HasEnemiesNearBy());
    EXPECT_EQ(journal, (std::vector<std::string>{"LastEnemyExited", "EnemyExited:Red"}));
}

struct ConeCase
{
    const char* name;
    engine::Vector3 position; // of the target's centre; its radius is 0.5, the reach 2
    float coneSpreadAngle;
    bool inside;
};

class ConeTest : public TargetsTest, public ::testing::WithParamInterface<ConeCase>
{
};

TEST_P(ConeTest, AcceptsWithinReachAndHalfTheConeEitherSide)
{
    const ConeCase& c = GetParam();
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter target = MakeFighter("Red", *red, 0.0f, 0.0f);
    // MakeFighter takes no height, so the target is made at the origin and then moved to the
    // case's full position.
    target.character->GetTransform().SetPosition(c.position);
    Enter(fighter, target);
    AttackData attack;
    // The cone angle is the whole spread, split evenly about the forward direction (+z): 170
    // allows 85 degrees to either side.
    attack.SetConeSpreadAngle(c.coneSpreadAngle);
    std::vector<engine::Ref<ICombatTarget>> valid;
    fighter.combat->EnemiesSearcher().AddValidClosestEnemies(valid, attack, 2.0f);
    EXPECT_EQ(valid.size(), c.inside ? 1u : 0u);
}

// Reach 2 plus radius 0.5 accepts 2.5 m and refuses 2.51. Distance counts height: (0, 2, 2) is
// 2.83 m away, though 2 m on the ground. Half the cone is inclusive: a target at 90 degrees passes
// with 180 and fails with 170, whose half is 85. One straight above has no direction on the ground
// and is taken as 90 degrees. The offset of 0.3 at 2 m is about 8.5 degrees, within the 10 of the
// narrow cone.
INSTANTIATE_TEST_SUITE_P(
    Table, ConeTest,
    ::testing::Values(ConeCase{"AheadAtTheLimit", {0.0f, 0.0f, 2.5f}, 180.0f, true},
                      ConeCase{"AheadJustBeyond", {0.0f, 0.0f, 2.51f}, 180.0f, false},
                      ConeCase{"TooHighAlthoughNearOnTheGround", {0.0f, 2.0f, 2.0f}, 180.0f, false},
                      ConeCase{"RightSideInTheHalfFront", {2.0f, 0.0f, 0.0f}, 180.0f, true},
                      ConeCase{"LeftSideOutsideANarrowerCone", {-2.0f, 0.0f, 0.0f}, 170.0f, false},
                      ConeCase{"BehindOutsideTheHalfFront", {0.0f, 0.0f, -1.0f}, 180.0f, false},
                      ConeCase{"BehindInsideAFullCircle", {0.0f, 0.0f, -1.0f}, 360.0f, true},
                      ConeCase{"StraightAboveCountsAsNinetyDegrees", {0.0f, 1.0f, 0.0f}, 180.0f, true},
                      ConeCase{"StraightAboveOutsideANarrowerCone", {0.0f, 1.0f, 0.0f}, 170.0f, false},
                      ConeCase{"AheadInsideANarrowCone", {0.3f, 0.0f, 2.0f}, 20.0f, true}),
    [](const ::testing::TestParamInfo<ConeCase>& info) { return std::string(info.param.name); });

// A bender over a visual under a parent at the origin; bumps come from the visual's right (+x).
class BumpBenderTest : public FighterFixture
{
protected:
    BumpBenderTest()
    {
        parent = &Scene().CreateGameObject("Barrel").GetTransform();
        visual = &Scene().CreateGameObject("Visual", parent).GetTransform();
        SetField(bender, "_targetToRotate", engine::Ref<engine::Transform>(*visual));
        bender.Initialize();
    }

    engine::Transform* parent = nullptr;
    engine::Transform* visual = nullptr;
    Quorvane::BumpBender bender;
};

TEST_F(BumpBenderTest, ABumpAtTheMinimumSpeedTiltsAndASlowerOneDoesNot)
{
    // The refused bump has to come first: after an accepted one IsBending would be true and hide
    // the result. The limit is inclusive, 0.99 fails and 1 passes.
    bender.StartBump(engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Vector3{0.99f, 0.0f, 0.0f});
    EXPECT_FALSE(bender.IsBending());
    bender.StartBump(engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(bender.IsBending());
}

TEST_F(BumpBenderTest, ABumpOfSpeedTwentyTiltsSidewaysByEightyDegrees)
{
    bender.StartBump(engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Vector3{20.0f, 0.0f, 0.0f});
    // Ten updates of 0.05 s make 0.5 s, by which time the bend is over and its final tilt can be
    // read.
    for (int i = 0; i < 10; ++i)
        bender.UpdateBump(0.05f);
    EXPECT_FALSE(bender.IsBending());
    // The angle is taken between whole rotations, so a tilt of the right size about the wrong axis
    // fails as well.
    EXPECT_NEAR(engine::Quat::Angle(visual->LocalRotation(), engine::Quat::Euler(0.0f, 0.0f, 80.0f)), 0.0f, 0.5f);
}

TEST_F(TargetsTest, ADefaultTargetIsHitDeactivatedAtZeroAndDroppedByDetectors)
{
    engine::GameObject& barrel = Scene().CreateGameObject("Barrel");
    barrel.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 1.5f});
    // The target's radius follows the scale: 0.25 times 2 gives the 0.5 checked below.
    barrel.GetTransform().SetLocalScale(engine::Vector3{2.0f});
    auto& body = barrel.AddComponent<engine::CapsuleCollider>();
    body.SetRadius(0.25f);
    auto& target = barrel.AddComponent<Quorvane::Combat::DefaultCombatTarget>();
    SetField(target, "_team", engine::Ref<CombatTeam>(*red));
    SetField(target, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
    target.Initialize();
    EXPECT_FLOAT_EQ(target.Radius(), 0.5f);
    EXPECT_EQ(target.Health().Health(), 100);

    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    // The detector is handed the collider, as a physics trigger would do, and has to find the
    // target from it.
    fighter.detector->OnTriggerEnter(body);
    ASSERT_TRUE(fighter.combat->HasEnemiesNearBy());
    fighter.combat->GetCloseAttackPerformer()->PerformSingleAttack(2.0f, AttackData(60, 5.0f, 5.0f, false, 1.0f));
    EXPECT_EQ(target.Health().Health(), 40);
    // The first hit leaves 100 - 60 = 40. The second takes 60 from 40 and must stop at 0, not at
    // -20. No trigger exit is sent afterwards, so the deactivation itself has to clear the
    // fighter's list.
    fighter.combat->GetCloseAttackPerformer()->PerformSingleAttack(2.0f, AttackData(60, 5.0f, 5.0f, false, 1.0f));
    EXPECT_EQ(target.Health().Health(), 0);
    EXPECT_FALSE(barrel.ActiveSelf());
    EXPECT_FALSE(fighter.combat->HasEnemiesNearBy());
}

// A squad's worth of fighters may press one target, each following its attackers' count: a target takes them
// without allocating, however late in a fight they come.
TEST_F(TargetsTest, ATargetTakesASquadOfAttackersAndTheirListenersWithoutAllocating)
{
    struct Listener
    {
        int calls = 0;
        void OnChanged(Quorvane::Combat::CombatAttackers&) { ++calls; }
    };
    // Fighters and listeners are built before the measured part, so their own allocations are not
    // counted. The listeners get their final number at once because the signal is bound to their
    // addresses, which a growing vector would change. The attackers object is declared last and so
    // destroyed first, before the listeners its signal refers to.
    std::vector<Fighter> fighters;
    for (int i = 0; i < 8; ++i)
        fighters.push_back(MakeFighter("Blue" + std::to_string(i), *blue, static_cast<float>(i), 0.0f));
    std::vector<Listener> listeners(fighters.size());
    Quorvane::Combat::CombatAttackers attackers;
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      for (std::size_t i = 0; i < fighters.size(); ++i)
                      {
                          // Registering and subscribing alternate, so both the attackers and the
                          // signal's listeners grow to eight within the measured part.
                          attackers.RegisterAttacker(*fighters[i].combat);
                          attackers.AttackersCountChanged.Add<&Listener::OnChanged>(listeners[i]);
                      }
                  }),
              0u);
    EXPECT_EQ(attackers.AttackersCount(), 8);
}

} // namespace
} // namespace QuorvaneTests
