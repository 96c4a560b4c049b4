/*
 * Runs the bow add-on of a fighter frame by frame and checks when it picks, charges, shoots and
 * cools down, what it hands to the projectile creator, and how the bow, the aiming marker and the
 * range ring look meanwhile. Fight tests bind the services first, then build the archer and any
 * enemies, and start the action with Enter, TryStartCustomAttack or TestShoot. A shot is read back
 * as a record in `creator->launches`, and waits are counted in engine steps. The look of the bow
 * itself is tested on a bow that no fighter holds.
 */
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/EnemySearchers/BowEnemySearcher.h"
#include "game/combat/Combat/Feedback/CombatBowShootDirection.h"
#include "game/combat/Combat/Feedback/CombatShootRange.h"
#include "tests/game/combat/Combat/CombatStuffFixture.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::VFX::CombatBowShootDirection;
using Quorvane::Environment::Projectiles::ProjectileType;

// GoogleTest builds a new fixture object for each test, so no shot or cooldown carries over from
// one to the next. `bowCombat` is null until an archer is made, so Charging and Shooting may be
// called only after that.
class BowCombatTest : public CombatStuffFixture
{
protected:
    // An archer of the blue team at the origin facing +z, holding a bow (2 s between shots, a 1 s charge).
    void MakeArcherWithBow(float meleeRange = 2.0f)
    {
        // The bow stays in the member so that a test can still change its data once the archer
        // holds it. The add-on's address comes back through `&bowCombat`.
        bow = MakeBow("Bow", meleeRange);
        archer = MakeArcher("Archer", *blue, 0.0f, 0.0f, bow.bow, &bowCombat);
    }
    // Turns the archer's body to face the horizontal direction.
    void Face(const engine::Vector3& direction) const
    {
        // Sets the rotation of the movement's mesh and leaves `character->GetTransform()` alone,
        // which is the transform the marker tests use as a parent.
        archer.movement->RotationMesh()->SetRotation(engine::Quat::LookRotation(direction));
    }
    void Place(const Fighter& fighter, const engine::Vector3& position) const
    {
        // Writes the whole position, height included, which MakeFighter's x and z cannot give.
        fighter.character->GetTransform().SetPosition(position);
    }
    // Steps the engine until the condition holds and returns the number of steps taken. The
    // condition is asked before each step, so one that already holds gives 0 and costs no frame.
    // One that never holds gives `limit`, which is why callers assert a result below the limit.
    // The state after the very last step is not asked for: a condition first met by step 500 of
    // 500 still counts as a failure.
    int FramesUntil(const std::function<bool()>& condition, int limit = 500)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (condition())
                return i;
            engine.Step();
        }
        return limit;
    }
    // Both helpers ask the add-on's own states, not the state the archer's combat is in.
    bool Charging() const { return bowCombat->ChargeState().StateIsActive(); }
    bool Shooting() const { return bowCombat->ShootState().StateIsActive(); }

    Bow bow;
    Fighter archer;
    CharacterBowCombat* bowCombat = nullptr;
};

// Time since the last shot stands near 1.52 s when the archer is idle again, so 0.48 s of the 2 s
// delay remain. Idle time is counted twice, which uses up those 0.48 s in 0.24 s.
TEST_F(BowCombatTest, TheNextShotComesAboutAQuarterSecondAfterTheReturnToIdle)
{
    BindServices();
    MakeArcherWithBow();
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 6.0f);
    Enter(archer, enemy);

    ASSERT_LT(FramesUntil([&] { return Charging(); }), 500);
    // The wait for the charge above has to come first: before any charge neither state is active,
    // and this condition would hold at once with no shot made.
    ASSERT_LT(FramesUntil([&] { return !Charging() && !Shooting(); }), 500);
    ASSERT_EQ(creator->launches.size(), 1u);
    // 1 s of charge and a little over 0.5 s of waiting, counted once.
    EXPECT_NEAR(bowCombat->TimeSinceLastShoot(), 1.52f, 0.03f);

    // Counting starts on the frame of the return to idle, so the result holds only the rest of the
    // cooldown and the wait for the next search.
    const int frames = FramesUntil([&] { return Charging(); });
    const float seconds = static_cast<float>(frames) * Frame;
    // The time since the shot reaches 2 s after about 0.24 s counted twice; the next search follows within its
    // interval (at most 0.15 s).
    EXPECT_GE(seconds, 0.22f);
    // 0.24 s of cooldown plus a search interval of 0.15 s make 0.39 s; the last 0.01 s is slack
    // for whole frames.
    EXPECT_LE(seconds, 0.24f + 0.16f);
}

// One enemy position in metres from the archer, with the searcher's answer and the bow's answer
// kept apart, since the two measure distance differently.
struct DistanceCase
{
    const char* name;
    float forward;
    float height;
    bool picked;
    bool shot;
};

class BowDistanceTest : public BowCombatTest, public ::testing::WithParamInterface<DistanceCase>
{
};

// Asks the searcher and the attack about the same enemy. Picking ignores height while shooting
// counts it, so an enemy may be picked and still refused.
TEST_P(BowDistanceTest, PicksOnTheGroundPlaneAndShootsByTheFullDistance)
{
    const DistanceCase& c = GetParam();
    BindServices();
    MakeArcherWithBow();
    // With no delay between shots the cooldown cannot be the cause of a refusal, which leaves the
    // distance alone to decide.
    bow.data->SetDelayBetweenShooting(0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 0.0f);
    Place(enemy, engine::Vector3{0.0f, c.height, c.forward});
    const std::vector<engine::Ref<ICombatTarget>> near{engine::Ref<ICombatTarget>(*enemy.character)};

    ICombatTarget* picked = nullptr;
    EXPECT_EQ(bowCombat->BowSearcher().TryFindBestEnemy(near, picked), c.picked);
    // A failed search has to leave the null that `picked` started with.
    EXPECT_EQ(picked, c.picked ? static_cast<ICombatTarget*>(enemy.character) : nullptr);
    EXPECT_EQ(bowCombat->TryStartCustomAttack(*enemy.character), c.shot);
    EXPECT_EQ(Charging(), c.shot);
    // A refused attack must not leave a target locked either.
    EXPECT_EQ(bowCombat->LockTarget(), c.shot ? static_cast<ICombatTarget*>(enemy.character) : nullptr);
}

// The limits are 3 m and 12 m, both included. FarAndHigh separates the two measures: on the ground
// the enemy is 11.9 m away and is picked, but with 3 m of height the distance is sqrt(141.61 + 9),
// about 12.27 m, and the shot is refused.
INSTANTIATE_TEST_SUITE_P(Distances, BowDistanceTest,
                         ::testing::Values(DistanceCase{"TooNear", 2.9f, 0.0f, false, false},
                                           DistanceCase{"FarFlat", 11.9f, 0.0f, true, true},
                                           DistanceCase{"FarAndHigh", 11.9f, 3.0f, true, false},
                                           DistanceCase{"AtTheMinimum", 3.0f, 0.0f, true, true},
                                           DistanceCase{"AtTheMaximum", 12.0f, 0.0f, true, true}),
                         [](const ::testing::TestParamInfo<DistanceCase>& info) { return info.param.name; });

// Walks one list of enemies through three searches, changing only the aiming flag and the facing,
// so each new answer comes from that change.
TEST_F(BowCombatTest, PicksTheNearestAheadAndWithAimingBackwardsTheFarthestBehind)
{
    BindServices();
    MakeArcherWithBow();
    Fighter farAhead = MakeFighter("FarAhead", *red, 0.0f, 8.0f);
    Fighter nearAhead = MakeFighter("NearAhead", *red, 0.5f, 5.0f);
    Fighter side = MakeFighter("Side", *red, 6.0f, 0.0f);
    Fighter nearBehind = MakeFighter("NearBehind", *red, 0.0f, -4.0f);
    Fighter farBehind = MakeFighter("FarBehind", *red, 0.0f, -9.0f);
    // The order is chosen so that simple rules fail: the first entry is not the nearest ahead, and
    // the nearest of all is NearBehind at 4 m, while the expected pick, NearAhead, is at sqrt(0.25
    // + 25), about 5.02 m.
    const std::vector<engine::Ref<ICombatTarget>> near{
        engine::Ref<ICombatTarget>(*farAhead.character), engine::Ref<ICombatTarget>(*nearAhead.character),
        engine::Ref<ICombatTarget>(*side.character), engine::Ref<ICombatTarget>(*nearBehind.character),
        engine::Ref<ICombatTarget>(*farBehind.character)};

    ICombatTarget* picked = nullptr;
    ASSERT_TRUE(bowCombat->BowSearcher().TryFindBestEnemy(near, picked));
    EXPECT_EQ(picked, static_cast<ICombatTarget*>(nearAhead.character));

    // With the flag on, the pick is FarBehind at 9 m, not NearBehind at 4 m, although enemies
    // ahead are still in the list.
    SetField(bowCombat->BowSearcher(), "_canAimBackwards", true);
    ASSERT_TRUE(bowCombat->BowSearcher().TryFindBestEnemy(near, picked));
    EXPECT_EQ(picked, static_cast<ICombatTarget*>(farBehind.character));

    // Facing the other way, the same enemies swap roles.
    Face(engine::Vector3{0.0f, 0.0f, -1.0f});
    // The flag has to go off again, or the search would still be the backwards one. Facing -z, the
    // two enemies behind are now ahead, and the nearer of them wins at 4 m.
    SetField(bowCombat->BowSearcher(), "_canAimBackwards", false);
    ASSERT_TRUE(bowCombat->BowSearcher().TryFindBestEnemy(near, picked));
    EXPECT_EQ(picked, static_cast<ICombatTarget*>(nearBehind.character));
}

// The add-on is present here but has no bow to work with. It must neither pick nor charge, and
// must not keep the archer from striking the enemy at 1.5 m.
TEST_F(BowCombatTest, WithoutABowTheSearcherFindsNothingAndTheMeleeWorksAsUsual)
{
    BindServices();
    // A null bow leaves the archer's hand weapon field as MakeFighter set it up, so the fight is
    // with bare hands.
    archer = MakeArcher("Archer", *blue, 0.0f, 0.0f, nullptr, &bowCombat);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    const std::vector<engine::Ref<ICombatTarget>> near{engine::Ref<ICombatTarget>(*enemy.character)};
    ICombatTarget* picked = nullptr;
    EXPECT_FALSE(bowCombat->BowSearcher().TryFindBestEnemy(near, picked));
    Enter(archer, enemy);
    ASSERT_TRUE(FramesUntilAttack(archer));
    EXPECT_FALSE(Charging());
    EXPECT_TRUE(creator->launches.empty());
}

// Covers the two sides of the bow's minimum distance with one wide melee cone. At 4 m a pick that
// the bow refuses during its cooldown still holds back the melee; at 2.5 m there is no pick and
// the melee goes ahead.
TEST_F(BowCombatTest, NoStrikeWhileARefusedPickHoldsButMeleeBelowTheMinimumDistance)
{
    BindServices();
    // The melee cone (range 5) reaches the enemy at 4 m, which the bow also picks.
    MakeArcherWithBow(5.0f);
    // Leg attacks are turned off, and the last check then expects the regular attack state.
    archer.combat->SetCanFightWithLeg(false);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 4.0f);
    Enter(archer, enemy);
    ASSERT_LT(FramesUntil([&] { return Charging(); }), 500);
    ASSERT_LT(FramesUntil([&] { return !Charging() && !Shooting(); }), 500);
    // The cooldown runs for about 0.24 s: every search picks the enemy and the bow refuses it.
    for (int i = 0; i < 11; ++i)
    {
        // The loop stays at 11 steps to end before the cooldown of about 0.24 s does. It asks
        // after every step, as a strike at any point of the wait would be wrong.
        engine.Step();
        EXPECT_FALSE(archer.combat->CurrentStateIsAttackState()) << "frame " << i;
    }

    // Nearer than the bow's minimum, the same cone gets the melee of the bow's weapon data.
    Exit(archer, enemy);
    // The enemy is moved between Exit and Enter, so the archer meets it anew at 2.5 m: under the
    // bow's minimum of 3 m and inside the melee range of 5 m.
    Place(enemy, engine::Vector3{0.0f, 0.0f, 2.5f});
    Enter(archer, enemy);
    ASSERT_TRUE(FramesUntilAttack(archer));
    EXPECT_EQ(archer.State(), archer.combat->RegularAttackState());
}

// A facing need not have length 1; the test normalizes it before use.
struct LaunchCase
{
    const char* name;
    engine::Vector3 facing;
    ProjectileType kind;
    bool ignoreTeammates;
};

class BowLaunchTest : public BowCombatTest, public ::testing::WithParamInterface<LaunchCase>
{
};

// Fires one arrow with no enemy about and compares the recorded launch with values worked out here
// from the archer's position and facing alone.
TEST_P(BowLaunchTest, TheArrowLeavesAheadOfTheChestTiltedAlongTheFacing)
{
    const LaunchCase& c = GetParam();
    BindServices();
    MakeArcherWithBow();
    // A position off the origin shows whether start and target are really taken from the archer;
    // at the origin a missing offset would go unseen.
    Place(archer, engine::Vector3{2.0f, 0.0f, -1.0f});
    Face(c.facing);
    bow.data->SetProjectileType(c.kind);
    SetField(bowCombat->ShootState(), "_ignoreTeammates", c.ignoreTeammates);
    // A charge of zero length lets a single step lead from charging to the shot, so the archer
    // cannot have moved or turned in between.
    bowCombat->ChargeState().SetChargeTime(0.0f);
    bowCombat->TestShoot();
    ASSERT_TRUE(Charging());
    engine.Step();
    ASSERT_TRUE(Shooting());
    ASSERT_EQ(creator->launches.size(), 1u);
    const Launch& launch = creator->launches.front();

    const engine::Vector3 p{2.0f, 0.0f, -1.0f};
    // BackLeft has length 1.414, and without normalizing its target would be expected 14.14 m away
    // in place of 10 m.
    const engine::Vector3 f = engine::Vec::Normalized(c.facing);
    // Toward 10 m ahead at ground height from 1.5 m up, then tilted down by 0.3.
    const engine::Vector3 toAim = engine::Vec::Normalized(f * 10.0f - engine::Vector3{0.0f, 1.5f, 0.0f});
    // The vertical part of the aim is replaced by -0.3 and the result normalized again. Facing +z,
    // the aim is (0, -0.148, 0.989), which becomes (0, -0.3, 0.989) and then about (0, -0.290,
    // 0.957), some 17 degrees down.
    const engine::Vector3 flight = engine::Vec::Normalized(engine::Vector3{toAim.x, -0.3f, toAim.z});
    const auto near = [](const engine::Vector3& a, const engine::Vector3& b)
    { return engine::Vec::Distance(a, b) < 1e-3f; };
    EXPECT_EQ(launch.kind, c.kind);
    // Facing +z this start is (2, 1.5, 0): 1.5 m above the archer's feet and 1 m ahead of them.
    EXPECT_TRUE(near(launch.start, p + engine::Vector3{0.0f, 1.5f, 0.0f} + f)) << c.name;
    EXPECT_TRUE(near(launch.target, p + f * 10.0f)) << c.name;
    EXPECT_TRUE(near(launch.targetRotation * engine::Vec3::Forward, flight)) << c.name;
    // The start rotation mirrors the end one in height: the arrow leaves tilted up by the same
    // angle at which it comes down.
    EXPECT_TRUE(near(launch.startRotation * engine::Vec3::Forward, engine::Vector3{flight.x, -flight.y, flight.z}))
        << c.name;
    EXPECT_FALSE(launch.onLanded);
    ASSERT_EQ(launch.projectile->ignoredTargets.size(), 1u);
    // The archer's own health is ignored in every case, also where teammates may be hurt; only the
    // list of teams follows the flag.
    EXPECT_EQ(launch.projectile->ignoredTargets.front(), &archer.character->Health());
    EXPECT_EQ(launch.projectile->ignoredTeams,
              c.ignoreTeammates ? std::vector<CombatTeam*>{blue.get()} : std::vector<CombatTeam*>{});
}

INSTANTIATE_TEST_SUITE_P(
    Facings, BowLaunchTest,
    ::testing::Values(LaunchCase{"Forward", {0.0f, 0.0f, 1.0f}, ProjectileType::ArrowDefault, true},
                      LaunchCase{"Right", {1.0f, 0.0f, 0.0f}, ProjectileType::ArrowDefault, true},
                      LaunchCase{"BackLeft", {-1.0f, 0.0f, -1.0f}, ProjectileType::Fireball, true},
                      LaunchCase{"ForwardHurtingTeammates", {0.0f, 0.0f, 1.0f}, ProjectileType::ArrowDefault, false}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

// Without a pool the request still reaches the creator, but the shot must not leave the archer
// stuck: the shoot state runs out as usual and hands back to idle.
TEST_F(BowCombatTest, AShotIsLostWhenTheCreatorHasNoPoolForItsKind)
{
    BindServices();
    MakeArcherWithBow();
    // The fake creator stays bound, so the add-on works and only the launch itself comes to
    // nothing.
    creator->hasPools = false;
    bowCombat->ChargeState().SetChargeTime(0.0f);
    bowCombat->TestShoot();
    engine.Step();
    ASSERT_EQ(creator->launches.size(), 1u);
    EXPECT_TRUE(Shooting());
    // The limit of 100 steps is what catches a shoot state that would wait for an arrow that never
    // came.
    ASSERT_LT(FramesUntil([&] { return !Shooting(); }), 100);
    EXPECT_EQ(archer.State(), &archer.combat->IdleState());
}

// Shown or hidden, once every animation has played out: the arrow's scale, its position (hidden is nocked) and
// the string (hidden is drawn).
struct VisualCase
{
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*act)(BowWeaponInstrument&);
    bool arrowHidden;
    bool arrowNocked;
    bool stringDrawn;
};

class BowVisualTest : public BowCombatTest, public ::testing::WithParamInterface<VisualCase>
{
};

// Performs the calls of one moment on a lone bow and looks at the end pose, not at the way there.
// The checks read the three displayers, for which "hidden" can mean a pose and not only something
// unseen.
TEST_P(BowVisualTest, EachMomentLeavesTheArrowAndTheStringAsTheBowShows)
{
    const VisualCase& c = GetParam();
    bow = MakeBow("Bow");
    // No fighter holds this bow, so the test has to initialize it by hand before the first call.
    bow.bow->Initialize();
    c.act(*bow.bow);
    Frames(60);
    EXPECT_EQ(bow.arrowScale->IsHidden(), c.arrowHidden) << c.name;
    EXPECT_EQ(bow.arrowPosition->IsHidden(), c.arrowNocked) << c.name;
    EXPECT_EQ(bow.string->IsHidden(), c.stringDrawn) << c.name;
}

// The table tells apart states that look alike. In hand, the arrow is already nocked while the
// string rests; drawn, both are pulled back; released, the arrow is still shown but has left the
// nocked place. Sheathed and TakenFromThePool end the same, and a separate test checks how soon.
INSTANTIATE_TEST_SUITE_P(
    Moments, BowVisualTest,
    ::testing::Values(VisualCase{"Initialized", [](BowWeaponInstrument&) {}, true, false, false},
                      VisualCase{"TakenInHand", [](BowWeaponInstrument& b) { b.ShowWeapon(); }, false, true, false},
                      VisualCase{"Sheathed",
                                 [](BowWeaponInstrument& b)
                                 {
                                     b.ShowWeapon();
                                     b.HideWeapon();
                                 },
                                 true, false, false},
                      VisualCase{"TakenFromThePool",
                                 [](BowWeaponInstrument& b)
                                 {
                                     b.ShowWeapon();
                                     b.ResetData();
                                 },
                                 true, false, false},
                      VisualCase{"Drawn", [](BowWeaponInstrument& b) { b.PrepareToVisualShoot(); }, false, true, true},
                      VisualCase{"Released",
                                 [](BowWeaponInstrument& b)
                                 {
                                     b.PrepareToVisualShoot();
                                     b.PerformVisualShoot();
                                 },
                                 false, false, false}),
    [](const ::testing::TestParamInfo<VisualCase>& info) { return info.param.name; });

// Looks at two things the table of moments cannot show: that ResetData hides the arrow without a
// fade, and that the string's line really moves.
TEST_F(BowCombatTest, ABowTakenFromThePoolShowsNoArrowAtOnceAndTheStringFollowsItsPullPoint)
{
    bow = MakeBow("Bow");
    bow.bow->Initialize();
    bow.bow->ShowWeapon();
    Frames(60);
    // Makes sure the arrow was in view, or the check for its vanishing would prove nothing.
    ASSERT_FALSE(bow.arrowScale->IsHidden());
    // No frame may be stepped between this call and the check, since a fade would end in the same
    // state a little later.
    bow.bow->ResetData();
    EXPECT_TRUE(bow.arrowScale->IsHidden()) << "hidden at once, not after a fade";

    bow.bow->PrepareToVisualShoot();
    Frames(60);
    const auto& line = *bow.bow->GetGameObject().GetComponent<engine::LineRenderer>();
    // Point 1 is the middle of the string. MakeBow puts it at z = 0 and the pull point at z =
    // -0.3, so only a line that follows the pull point gives this value.
    EXPECT_NEAR(line.GetPosition(1).z, -0.3f, 1e-4f) << "drawn to the pull point's rest";
}

// With no creator bound the marker has to switch itself off in its first step.
TEST_F(BowCombatTest, TheAimingMarkerStaysOffWhereTheBowDoesNotWork)
{
    BindServices(false);
    MakeArcherWithBow();
    engine::GameObject& marker = Scene().CreateGameObject("Marker", &archer.character->GetTransform());
    auto& zone = Scene().CreateGameObject("Zone", &marker.GetTransform()).AddComponent<FakeIndicationZone>();
    auto& direction = marker.AddComponent<CombatBowShootDirection>();
    SetField(direction, "_bowCombat", engine::Ref<CharacterBowCombat>(*bowCombat));
    SetField(direction, "_indicationZone", engine::Ref<Quorvane::Environment::IndicationZones::IIndicationZone>(zone));
    engine.Step();
    EXPECT_FALSE(marker.ActiveSelf());
    // The exact journal also proves that the zone was not shown for a moment before it was hidden.
    EXPECT_EQ(zone.journal, (std::vector<std::string>{"Initialize", "HideImmediate"}));
    EXPECT_EQ(bowCombat->BaseMeleeCombat(), nullptr) << "the add-on was left out";
}

// Follows one shot from aim to fade. The marker copies the facing while the charge runs and keeps
// the last direction afterwards.
TEST_F(BowCombatTest, TheAimingMarkerFillsOverTheChargeAndKeepsPointingWhereTheArrowWent)
{
    BindServices();
    MakeArcherWithBow();
    engine::GameObject& marker = Scene().CreateGameObject("Marker", &archer.character->GetTransform());
    auto& zone = Scene().CreateGameObject("Zone", &marker.GetTransform()).AddComponent<FakeIndicationZone>();
    auto& direction = marker.AddComponent<CombatBowShootDirection>();
    SetField(direction, "_bowCombat", engine::Ref<CharacterBowCombat>(*bowCombat));
    SetField(direction, "_indicationZone", engine::Ref<Quorvane::Environment::IndicationZones::IIndicationZone>(zone));
    engine.Step();
    ASSERT_TRUE(marker.ActiveSelf());

    // Only the body is turned, and the turn comes before the shot, so the marker has to take its
    // direction from the archer's facing.
    Face(engine::Vector3{1.0f, 0.0f, 0.0f});
    bowCombat->TestShoot();
    engine.Step();
    EXPECT_TRUE(direction.IsAiming());
    EXPECT_TRUE(zone.shown);
    // The zone is told the length of the charge, 1 s for this bow, which lets it fill up just as
    // the arrow leaves.
    EXPECT_FLOAT_EQ(zone.chargeTime, 1.0f);
    EXPECT_TRUE(engine::Vec::Distance(marker.GetTransform().Forward(), engine::Vector3{1.0f, 0.0f, 0.0f}) < 1e-4f);

    ASSERT_LT(FramesUntil([&] { return Shooting(); }), 100);
    EXPECT_FALSE(direction.IsAiming());
    EXPECT_FALSE(zone.shown);
    // The character turns away after the shot; the fading marker does not.
    Face(engine::Vector3{0.0f, 0.0f, -1.0f});
    // A few frames are stepped because a marker that still followed the body would turn only in an
    // update, not at the moment of the call.
    Frames(5);
    EXPECT_TRUE(engine::Vec::Distance(marker.GetTransform().Forward(), engine::Vector3{1.0f, 0.0f, 0.0f}) < 1e-4f);
}

// The ring's displayer scales its target, under which the visual is sized to the detector.
TEST_F(BowCombatTest, TheRangeRingShowsTheDetectorWhileEnemiesAreNear)
{
    BindServices();
    MakeArcherWithBow();
    // The radius is set before the first step, after which the visual is already expected to have
    // its size.
    archer.detector->SetRadius(7.0f);
    engine::GameObject& ringObject = Scene().CreateGameObject("Ring", &archer.character->GetTransform());
    // Two nested transforms keep two scales apart: the displayer writes 0 to 1 on the outer one,
    // the range writes the radius on the inner one. Shown, the ring measures 1 x 7 = 7; hidden, 0
    // x 7 = 0. On a single transform each write would undo the other.
    engine::GameObject& scaled = Scene().CreateGameObject("Scaled", &ringObject.GetTransform());
    engine::Transform& visual = Scene().CreateGameObject("Visual", &scaled.GetTransform()).GetTransform();
    auto& displayer = ringObject.AddComponent<Quorvane::Displayer::ScaleDisplayer>();
    SetField(displayer, "_target", engine::Ref<engine::Transform>(scaled.GetTransform()));
    displayer.SetShowedScale(engine::Vector3{1.0f});
    displayer.SetHiddenScale(engine::Vector3{0.0f});
    auto& range = ringObject.AddComponent<Quorvane::Combat::VFX::CombatShootRange>();
    SetField(range, "_bowRangeCombat", engine::Ref<CharacterBowCombat>(*bowCombat));
    SetField(range, "_scaleDisplayer", engine::Ref<Quorvane::Displayer::ScaleDisplayer>(displayer));
    SetField(range, "_visual", engine::Ref<engine::Transform>(visual));
    engine.Step();
    // The size is right even while the ring is hidden, so it does not have to change during the
    // showing.
    EXPECT_EQ(visual.LocalScale(), engine::Vector3{7.0f});
    EXPECT_TRUE(displayer.IsHidden());

    Fighter enemy = MakeFighter("Red", *red, 0.0f, 6.0f);
    Enter(archer, enemy);
    // Gives the scale animation time to play out before the displayer is asked.
    Frames(40);
    EXPECT_FALSE(displayer.IsHidden());
    Exit(archer, enemy);
    Frames(40);
    EXPECT_TRUE(displayer.IsHidden());
}

// The same scene without a creator: an enemy nearby must not bring up a ring for a bow that cannot
// shoot.
TEST_F(BowCombatTest, TheRangeRingStaysHiddenWhereTheBowDoesNotWork)
{
    BindServices(false);
    MakeArcherWithBow();
    engine::GameObject& ringObject = Scene().CreateGameObject("Ring", &archer.character->GetTransform());
    engine::GameObject& scaled = Scene().CreateGameObject("Scaled", &ringObject.GetTransform());
    auto& displayer = ringObject.AddComponent<Quorvane::Displayer::ScaleDisplayer>();
    SetField(displayer, "_target", engine::Ref<engine::Transform>(scaled.GetTransform()));
    auto& range = ringObject.AddComponent<Quorvane::Combat::VFX::CombatShootRange>();
    SetField(range, "_bowRangeCombat", engine::Ref<CharacterBowCombat>(*bowCombat));
    SetField(range, "_scaleDisplayer", engine::Ref<Quorvane::Displayer::ScaleDisplayer>(displayer));
    // One transform serves as both target and visual here, as this test never looks at the size.
    SetField(range, "_visual", engine::Ref<engine::Transform>(scaled.GetTransform()));
    engine.Step();
    EXPECT_TRUE(displayer.IsHidden());
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 6.0f);
    // The first check above covers the start alone; the enemy has to come in to show that the ring
    // ignores it.
    Enter(archer, enemy);
    Frames(40);
    EXPECT_TRUE(displayer.IsHidden());
}

// Counts heap allocations over frames that include charging and shooting, after a warm-up in which
// the lists have grown to their working size.
TEST_F(BowCombatTest, SteadyFramesOfChargingAndShootingAllocateNothing)
{
    BindServices();
    MakeArcherWithBow();
    // Without a delay the shots follow one another closely enough for at least one to fall within
    // the 80 counted frames.
    bow.data->SetDelayBetweenShooting(0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 6.0f);
    Enter(archer, enemy);
    // Two shots warm every list and record.
    ASSERT_LT(FramesUntil([&] { return creator->launches.size() >= 2; }), 500);
    const std::size_t before = creator->launches.size();
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Frames(80); }), 0u);
    // Guards the count above: frames in which nothing happened would allocate nothing either.
    EXPECT_GT(creator->launches.size(), before) << "the frames still shot";
}

} // namespace
} // namespace QuorvaneTests
