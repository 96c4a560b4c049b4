/*
 * Drives a boss through its blast, fire breath and flask throw, and checks when each starts, what
 * it does over time and how it ends. A test makes the boss with chosen cooldowns already run out,
 * enters an enemy, steps frames until the state is active, and then ends animations by hand, since
 * phases wait for them. What happened is read from the fixtures' records: zones shown, launches,
 * damage zones, animations and health. Tables cover the choice by distance and the flask's band of
 * 6 to 10 m; the other tests play out lost targets, absent services, stuns and frames that must
 * not allocate.
 */
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "tests/game/combat/Combat/CombatStuffFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::States::MouthAttackState;
using Quorvane::Environment::IndicationZones::IndicationZoneType;
using Quorvane::Environment::Projectiles::DamageZoneType;
using Quorvane::Environment::Projectiles::ProjectileType;

// Common ground for the boss tests. Modules and services are added in the constructors, before a
// test makes its boss.
class BossTest : public CombatStuffFixture
{
protected:
    explicit BossTest(bool withCreator = true)
    {
        // The flask regrows in the boss's hand by a tween.
        engine->AddModule<engine::TweenManager>();
        BindServices(withCreator);
        // A long reach, so that every enemy the test enters is a best enemy of the plain search.
        parts.bareHands->SetAttackRange(20.0f);
        // With half a second between weapon attacks, a boss with nothing else ready swings long
        // before the first flask attempt at 5 s.
        parts.bareHands->SetDelayBetweenAttacks(0.5f);
    }

    // The red boss at the origin; `ready` lists the cooldowns that start run out.
    Boss MakeReadyBoss(bool fire, bool blast, bool flask, bool withAi = false, bool withFlask = true)
    {
        // The lambda sets the fields while the boss is being made. A false flag leaves that
        // cooldown to run from its full time, such as 10 s for the fire and 20 s for the blast. A
        // true flask flag still doesn't mean an immediate throw: the first attempt comes after 5
        // s.
        return MakeBoss(0.0f, 0.0f, withAi, withFlask,
                        [&](CharacterCombatAlchemist& alchemist)
                        {
                            SetField(alchemist, "_resetToZeroMouthFireTimer", fire);
                            SetField(alchemist, "_resetToZeroThrowAwayTimer", blast);
                            SetField(alchemist, "_resetToZeroFlaskThrowTimer", flask);
                            SetField(alchemist.ThrowEveryoneAwayState(), "_delayBeforeAttack", 1.0f);
                            // A standing fighter prefers its kick to its weapon, so the kick is
                            // turned off to keep it out of the choices tested here.
                            alchemist.SetCanFightWithLeg(false);
                        });
    }
    Fighter Enemy(const std::string& name, float x, float z) { return MakeFighter(name, *blue, x, z); }
    static float SpeedFactor(const Fighter& fighter)
    {
        return fighter.movement->MovementSpeedMultiplier().TotalMultiplier();
    }
    // Tests the condition before each step, so it returns 0 when it already holds, and returns
    // `limit` when it was never met. Callers compare the result with their own smaller bound: at
    // 0.02 s a frame, under 300 means within 6 s.
    int FramesUntil(const std::function<bool()>& condition, int limit = 1000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (condition())
                return i;
            engine.Step();
        }
        return limit;
    }
    // The tolerance is a distance, by default a millimetre, and is inclusive.
    static bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-3f)
    {
        return engine::Vec::Distance(a, b) <= tolerance;
    }
};

// The same name as the enum in the other choice tests, but each lives in an unnamed namespace and
// so stays within its own source file.
enum class Chosen
{
    Blast,
    Fire,
    Weapon,
};

struct ChoiceCase
{
    const char* name;
    float distance;
    bool fireReady;
    bool blastReady;
    Chosen expected;
};

class BossChoiceTest : public BossTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

// The enemy stands straight ahead at the row's distance. Besides the state, the test checks that
// the attack chosen has put its own cooldown back to the full time; the 0.03 s of slack lets one
// frame of 0.02 s have run since.
TEST_P(BossChoiceTest, TheBlastInsideItsRadiusTheFireAtAnyDistanceElseTheWeapon)
{
    const ChoiceCase& c = GetParam();
    Boss boss = MakeReadyBoss(c.fireReady, c.blastReady, false);
    Fighter enemy = Enemy("Blue", 0.0f, c.distance);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    CharacterCombatAlchemist& alchemist = *boss.alchemist;
    switch (c.expected)
    {
    case Chosen::Blast:
        EXPECT_TRUE(alchemist.ThrowEveryoneAwayState().StateIsActive());
        EXPECT_NEAR(alchemist.ThrowAwayTimeLeft(), 20.0f, 0.03f) << "the cooldown restarts from the full time";
        break;
    case Chosen::Fire:
        EXPECT_TRUE(alchemist.MouthFireState().StateIsActive());
        EXPECT_NEAR(alchemist.MouthFireTimeLeft(), 10.0f, 0.03f);
        EXPECT_TRUE(Near(alchemist.MouthFireState().TargetToFireAt(), enemy.character->Position()));
        break;
    case Chosen::Weapon: EXPECT_EQ(boss.fighter.State(), alchemist.RegularAttackState()); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, BossChoiceTest,
                         ::testing::Values(ChoiceCase{"JustInsideTheBlast", 3.9f, true, true, Chosen::Blast},
                                           ChoiceCase{"AtTheBlastRadius", 4.0f, true, true, Chosen::Fire},
                                           ChoiceCase{"FireFarAway", 15.0f, true, false, Chosen::Fire},
                                           ChoiceCase{"NearWithoutTheBlast", 1.5f, true, false, Chosen::Fire},
                                           ChoiceCase{"NeitherReady", 3.9f, false, false, Chosen::Weapon}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// `expected` is an index into `distances`, which is also the order in which the enemies are
// entered.
struct FlaskPickCase
{
    const char* name;
    std::vector<float> distances; // in entry order, each along its own direction
    int expected;                 // -1: no flask
};

class BossFlaskPickTest : public BossTest, public ::testing::WithParamInterface<FlaskPickCase>
{
};

// Puts several enemies around the boss and checks which one the flask is aimed at, just before and
// just after the first attempt.
TEST_P(BossFlaskPickTest, TheFirstNearEnemyInTheBandInSearcherOrder)
{
    const FlaskPickCase& c = GetParam();
    // Melee reach short again: only the flask attempt may start anything.
    parts.bareHands->SetAttackRange(1.0f);
    Boss boss = MakeReadyBoss(false, false, true);
    std::vector<Fighter> enemies;
    for (std::size_t i = 0; i < c.distances.size(); ++i)
    {
        // Each enemy is turned 0.7 rad from the one before, so none stands in another's place,
        // while sine and cosine of one angle keep its distance as given.
        const float angle = static_cast<float>(i) * 0.7f;
        enemies.push_back(
            Enemy("Blue" + std::to_string(i), std::sin(angle) * c.distances[i], std::cos(angle) * c.distances[i]));
        Enter(boss.fighter, enemies.back());
    }
    // The first attempt comes 5 s after the start.
    Frames(245);
    // 245 frames make 4.9 s, just short of the attempt; the ten that follow reach 5.1 s.
    EXPECT_FALSE(boss.alchemist->ThrowFlaskState().StateIsActive());
    Frames(10);
    ASSERT_EQ(boss.alchemist->ThrowFlaskState().StateIsActive(), c.expected >= 0);
    if (c.expected < 0)
        return;
    const engine::Vector3 aim = enemies[static_cast<std::size_t>(c.expected)].character->Position();
    // The aim lies 0.1 m above the enemy's position, and every flask target in these tests carries
    // that lift.
    EXPECT_TRUE(Near(boss.alchemist->ThrowFlaskState().TargetThrowPosition(), aim + engine::Vector3{0.0f, 0.1f, 0.0f}));
    ASSERT_EQ(creator->shownZones.size(), 1u);
    EXPECT_EQ(creator->shownZones[0].kind, IndicationZoneType::Circle);
    EXPECT_FLOAT_EQ(creator->shownZones[0].chargeTime, 4.0f) << "preparation plus 1 s";
    EXPECT_FLOAT_EQ(creator->shownZones[0].radius, 1.5f);
}

// In the first row 5 is too near and 9 is taken although 7 is nearer, because order decides. The
// next two rows show that both ends belong to the band: 6.0 is picked after 5.9 is passed over,
// and 10.0 is picked too. With 4 and 11 nobody qualifies and no throw starts.
INSTANTIATE_TEST_SUITE_P(Picks, BossFlaskPickTest,
                         ::testing::Values(FlaskPickCase{"FirstInOrderNotTheNearest", {5.0f, 9.0f, 7.0f}, 1},
                                           FlaskPickCase{"ExactlySix", {5.9f, 6.0f}, 1},
                                           FlaskPickCase{"ExactlyTen", {10.0f, 10.1f}, 0},
                                           FlaskPickCase{"NoneInTheBand", {4.0f, 11.0f}, -1}),
                         [](const ::testing::TestParamInfo<FlaskPickCase>& info) { return info.param.name; });

struct ClampCase
{
    const char* name;
    engine::Vector3 point;
    engine::Vector3 expected;
};

class BossClampTest : public BossTest, public ::testing::WithParamInterface<ClampCase>
{
};

// The boss stands away from the origin, at x 1 and z 2, so a clamp that measured from the world's
// origin would give other points.
TEST_P(BossClampTest, TheThrowPointStaysInTheBandAlongTheLineFromTheBoss)
{
    const ClampCase& c = GetParam();
    Boss boss = MakeBoss(1.0f, 2.0f, false, true);
    EXPECT_TRUE(Near(boss.alchemist->ClampToThrowBand(c.point), c.expected)) << c.name;
}

// "Inside" is 8 m off and stays. "Near" is 3 m off along x and is pushed out to 6, so x becomes 1
// + 6 = 7. "FarAndHigh" lies 20 m straight up and is cut to 10, so height counts towards the
// distance. At the boss itself there is no direction to push along, and the point comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Points, BossClampTest,
                         ::testing::Values(ClampCase{"Inside", {1.0f, 0.0f, 10.0f}, {1.0f, 0.0f, 10.0f}},
                                           ClampCase{"Near", {4.0f, 0.0f, 2.0f}, {7.0f, 0.0f, 2.0f}},
                                           ClampCase{"FarAndHigh", {1.0f, 20.0f, 2.0f}, {1.0f, 10.0f, 2.0f}},
                                           ClampCase{"AtTheBoss", {1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

// The flask at an enemy 8 m ahead: preparing, thrown, landed.
class BossFlaskTest : public BossTest
{
protected:
    // The short reach keeps the weapon from attacking at 8 m, so the flask is what starts. A fatal
    // check in a helper leaves only the helper: the calling test goes on after a failure here.
    void StartFlask(bool withAi = false)
    {
        parts.bareHands->SetAttackRange(1.0f);
        boss = MakeReadyBoss(false, false, true, withAi);
        enemy = Enemy("Blue", 0.0f, 8.0f);
        Enter(boss.fighter, enemy);
        ASSERT_LT(FramesUntil([&] { return Flask().StateIsActive(); }), 300);
    }
    Quorvane::Combat::States::ThrowProjectileState& Flask() { return boss.alchemist->ThrowFlaskState(); }

    // Members rather than locals of StartFlask, because the tests go on using both after it
    // returns.
    Boss boss;
    Fighter enemy;
};

// Follows one flask from preparation to puddle: the aim and marker track the enemy, both stop at
// the throw, the launch uses the frozen aim, and the landing is played after the throwing state
// has ended.
TEST_F(BossFlaskTest, TheMarkerFollowsAtSevenMetresASecondAndEverythingFreezesAtTheThrow)
{
    StartFlask();
    ASSERT_EQ(creator->shownZones.size(), 1u);
    FakeIndicationZone& marker = *creator->shownZones[0].zone;
    // The new place is about 8.9 m from the boss, inside the band, so the aim should reach it
    // unclamped.
    enemy.character->GetTransform().SetPosition(engine::Vector3{4.0f, 0.0f, 8.0f});
    engine::Vector3 last = marker.Position();
    // At 7 m/s the marker covers at most 0.14 m a frame, so 2.8 m in these 20 frames. The enemy
    // jumped 4 m: the aim is there at once while the marker is still on its way.
    for (int i = 0; i < 20; ++i)
    {
        engine.Step();
        EXPECT_LE(engine::Vec::Distance(marker.Position(), last), 7.0f * Frame + 1e-4f);
        last = marker.Position();
    }
    EXPECT_TRUE(Near(Flask().TargetThrowPosition(), engine::Vector3{4.0f, 0.1f, 8.0f}));
    // Clamped to 10 m once the enemy walks off.
    enemy.character->GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 20.0f});
    engine.Step();
    // The 0.1 m lift is added after clamping. Clamping a raised point from 20 m to 10 would have
    // halved the lift to 0.05.
    EXPECT_TRUE(Near(Flask().TargetThrowPosition(), engine::Vector3{0.0f, 0.1f, 10.0f}));

    ASSERT_LT(FramesUntil([&] { return Flask().ProjectileThrew(); }), 200);
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("Throw"));
    const engine::Vector3 frozen = Flask().TargetThrowPosition();
    const engine::Vector3 markerAt = marker.Position();
    // Again a place inside the band, so an aim that still followed would move there; staying put
    // can only come from the freeze.
    enemy.character->GetTransform().SetPosition(engine::Vector3{-3.0f, 0.0f, 7.0f});
    Frames(10);
    EXPECT_TRUE(Near(Flask().TargetThrowPosition(), frozen));
    EXPECT_TRUE(Near(marker.Position(), markerAt));

    boss.fighter.EndAnimation(Hash("Throw"));
    ASSERT_EQ(creator->launches.size(), 1u);
    // A reference into the vector, good only while no further launch is added.
    const Launch& launch = creator->launches[0];
    EXPECT_EQ(launch.kind, ProjectileType::BossFlask);
    EXPECT_TRUE(Near(launch.start, boss.flask->GetTransform().Position()));
    EXPECT_TRUE(Near(launch.target, frozen));
    EXPECT_TRUE(static_cast<bool>(launch.onLanded));
    EXPECT_TRUE(Near(boss.flask->GetTransform().LocalScale(), engine::Vector3{0.1f})) << "a new flask grows in";
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("ThrowEnd"));
    Frames(100);
    // Two seconds later the new flask has grown from a tenth to full size.
    EXPECT_TRUE(Near(boss.flask->GetTransform().LocalScale(), engine::Vector3{1.0f}));

    // The throw state may end before the flask lands; its marker goes with it.
    boss.fighter.EndAnimation(Hash("ThrowEnd"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
    EXPECT_FALSE(marker.shown);

    // An ally standing where the flask lands: the puddle's list of ignored targets must not
    // include it just because it is on the boss's side.
    Fighter ally = MakeFighter("RedAlly", *red, 0.0f, 10.0f);
    // Nothing flies in the test, so it makes the landing call itself. The boss is already idle by
    // then, which shows that the callback doesn't need the throw state to be active.
    launch.onLanded(frozen);
    ASSERT_EQ(creator->damageZones.size(), 1u);
    const MadeDamageZone& puddle = creator->damageZones[0];
    EXPECT_EQ(puddle.kind, DamageZoneType::PoisonGreenZone);
    EXPECT_TRUE(Near(puddle.position, frozen));
    EXPECT_FLOAT_EQ(puddle.radius, 1.5f);
    EXPECT_FLOAT_EQ(puddle.workTime, 5.0f);
    ASSERT_TRUE(static_cast<bool>(puddle.ignoreTargets));
    // The boss is spared, its allies are not.
    const auto& spared = puddle.ignoreTargets->CombatTargets();
    ASSERT_EQ(spared.size(), 1u);
    // The cast gives the address of the target interface, the same one the list holds, so the two
    // pointers can be compared.
    EXPECT_EQ(spared[0].Get(), static_cast<ICombatTarget*>(boss.fighter.character));
    EXPECT_NE(spared[0].Get(), static_cast<ICombatTarget*>(ally.character));
}

// The aim is taken before the enemy is destroyed and must last through the rest of the preparation
// and into the launch, without the state being cut short.
TEST_F(BossFlaskTest, ADestroyedTargetLeavesTheLastAim)
{
    StartFlask();
    Frames(5);
    const engine::Vector3 aim = Flask().TargetThrowPosition();
    engine::Object::Destroy(enemy.character->GetGameObject());
    Frames(5);
    EXPECT_TRUE(Flask().StateIsActive());
    EXPECT_TRUE(Near(Flask().TargetThrowPosition(), aim));
    ASSERT_LT(FramesUntil([&] { return Flask().ProjectileThrew(); }), 200);
    boss.fighter.EndAnimation(Hash("Throw"));
    ASSERT_EQ(creator->launches.size(), 1u);
    EXPECT_TRUE(Near(creator->launches[0].target, aim));
}

// The thrower is destroyed between launch and landing. It has to withdraw its callback from the
// projectile, because a landing after that would call into an object that is gone.
TEST_F(BossFlaskTest, AFlaskWhoseThrowerIsGoneLandsWithoutAPuddle)
{
    StartFlask();
    ASSERT_LT(FramesUntil([&] { return Flask().ProjectileThrew(); }), 200);
    boss.fighter.EndAnimation(Hash("Throw"));
    ASSERT_EQ(creator->launches.size(), 1u);
    engine::Object::Destroy(boss.fighter.character->GetGameObject());
    Frames(2);
    // As a real projectile: a forgotten callback isn't called.
    const Launch& launch = creator->launches[0];
    // If the callback was not withdrawn, it is called on purpose, so that the puddle check below
    // would notice it.
    if (!launch.projectile->landedCallbackForgotten)
        launch.onLanded(launch.target);
    EXPECT_TRUE(launch.projectile->landedCallbackForgotten);
    EXPECT_TRUE(creator->damageZones.empty());
}

// With no pools there is no marker to show, hence the null zone. The launch is still asked for and
// recorded, and the state has to reach its end whatever came of it.
TEST_F(BossFlaskTest, WithoutPoolsTheBossOnlySwingsAndTheStateStillEnds)
{
    parts.bareHands->SetAttackRange(1.0f);
    creator->hasPools = false;
    boss = MakeReadyBoss(false, false, true);
    enemy = Enemy("Blue", 0.0f, 8.0f);
    Enter(boss.fighter, enemy);
    ASSERT_LT(FramesUntil([&] { return Flask().StateIsActive(); }), 300);
    EXPECT_EQ(Flask().IndicationZone(), nullptr);
    ASSERT_LT(FramesUntil([&] { return Flask().ProjectileThrew(); }), 200);
    boss.fighter.EndAnimation(Hash("Throw"));
    EXPECT_EQ(creator->launches.size(), 1u);
    boss.fighter.EndAnimation(Hash("ThrowEnd"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
}

// The last argument leaves the boss's hand empty. The throw animation plays and the state counts
// as thrown, but no launch is requested; the closing animation must follow all the same, or the
// boss would be stuck in the state.
TEST_F(BossFlaskTest, WithoutAFlaskInHandNothingIsThrownAndTheStateEnds)
{
    parts.bareHands->SetAttackRange(1.0f);
    boss = MakeReadyBoss(false, false, true, false, false);
    enemy = Enemy("Blue", 0.0f, 8.0f);
    Enter(boss.fighter, enemy);
    ASSERT_LT(FramesUntil([&] { return Flask().StateIsActive(); }), 300);
    ASSERT_LT(FramesUntil([&] { return Flask().ProjectileThrew(); }), 200);
    boss.fighter.EndAnimation(Hash("Throw"));
    EXPECT_TRUE(creator->launches.empty());
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("ThrowEnd"));
    boss.fighter.EndAnimation(Hash("ThrowEnd"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
}

// One step is taken first, so that work done once at the start stays out of the count. The 60
// measured frames are 1.2 s, well within the 3 s of preparation, and the two checks after them
// confirm that no throw fell into the measurement.
TEST_F(BossFlaskTest, SteadyFramesOfPreparingAFlaskAllocateNothing)
{
    StartFlask();
    engine.Step();
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Frames(60); }), 0u);
    EXPECT_FALSE(Flask().ProjectileThrew());
    EXPECT_TRUE(Flask().StateIsActive());
}

// No enemy is entered and no cooldown is ready, so no attack resets a timer. The first 25 frames
// are half of the 1 s stun and must leave both timers as they were; 50 more go past its end, and
// the fire's timer runs again.
TEST_F(BossTest, AStunFreezesTheCooldowns)
{
    Boss boss = MakeReadyBoss(false, false, false);
    Frames(10);
    const float fire = boss.alchemist->MouthFireTimeLeft();
    const float flask = boss.alchemist->TryThrowFlaskTimeLeft();
    boss.alchemist->StartStun(1.0f, false);
    Frames(25);
    EXPECT_FLOAT_EQ(boss.alchemist->MouthFireTimeLeft(), fire);
    EXPECT_FLOAT_EQ(boss.alchemist->TryThrowFlaskTimeLeft(), flask);
    Frames(50);
    EXPECT_LT(boss.alchemist->MouthFireTimeLeft(), fire);
}

// The blast is an area hit of its own over the physics world: bodies on the Character layer within its radius,
// the boss aside. No combat stuff creator is bound here, as in a scene that has none.
class BossBlastTest : public BossTest
{
protected:
    static constexpr int CharacterLayer = 8;

    // Passes false so that no creator is bound, then adds a physics world in which layer 8 bears
    // the name "Character".
    BossBlastTest() : BossTest(false)
    {
        engine::PhysicsSettings physics;
        physics.layerNames[CharacterLayer] = "Character";
        engine->AddModule<engine::PhysicsWorld>(physics);
    }
    // Made fighters are not put on this layer by the tests' helpers, so each one the blast should
    // be able to find has to be moved there first.
    static void OnCharacterLayer(const Fighter& fighter)
    {
        fighter.character->GetGameObject().SetLayer(CharacterLayer);
    }
};

// Only the near enemy is entered as a target. The far one and the boss are bodies on the same
// layer, so the radius and the rule about the boss himself are what spare them.
TEST_F(BossBlastTest, TheBlastHitsEveryoneNearButTheBossOnceItsDelayHasPassed)
{
    Boss boss = MakeReadyBoss(false, true, false);
    Fighter enemy = Enemy("Blue", 0.0f, 2.0f);
    Fighter far = Enemy("Far", 0.0f, 6.0f);
    for (const Fighter* fighter : {&boss.fighter, &enemy, &far})
        OnCharacterLayer(*fighter);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    ASSERT_TRUE(boss.alchemist->ThrowEveryoneAwayState().StateIsActive());
    EXPECT_TRUE(boss.blastZone->shown);
    EXPECT_FLOAT_EQ(boss.blastZone->chargeTime, 1.0f);
    ASSERT_FALSE(boss.fighter.animator->fullBody.empty());
    // The delay is 1 s: these frames end at about 0.9 s and the next ten at about 1.1, so the hit
    // must fall between the two checks.
    Frames(45);
    EXPECT_EQ(enemy.Health(), 100) << "not before the delay";
    Frames(10);
    EXPECT_EQ(enemy.Health(), 90) << "the blast's attack data, once";
    EXPECT_EQ(far.Health(), 100) << "outside the radius of 4";
    EXPECT_EQ(boss.fighter.Health(), 100) << "the boss ignores his own blast";
    EXPECT_FALSE(boss.blastZone->shown);
    EXPECT_EQ(sounds->played.size(), 1u);
    // The cast's end closes the state.
    boss.fighter.EndAnimation(Hash("MagicWorkCast"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
    // A further 0.6 s without another loss of health shows that the blast doesn't strike again
    // after the state has closed.
    Frames(30);
    EXPECT_EQ(enemy.Health(), 90);
}

// The cast is ended after 0.4 s of the 1 s delay. The 60 frames after it go well past the moment
// the blast was due, so a delay that kept running would show as lost health.
TEST_F(BossBlastTest, ACastEndingBeforeTheDelayEndsTheStateWithoutTheBlast)
{
    Boss boss = MakeReadyBoss(false, true, false);
    Fighter enemy = Enemy("Blue", 0.0f, 2.0f);
    OnCharacterLayer(enemy);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    Frames(20);
    boss.fighter.EndAnimation(Hash("MagicWorkCast"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
    Frames(60);
    EXPECT_EQ(enemy.Health(), 100);
    EXPECT_FALSE(boss.blastZone->shown);
}

// The breath goes through a 3 s warning, a starting animation, the burning and a closing
// animation. The warning and the burning end by time; the two animations are ended here by hand.
TEST_F(BossTest, TheFireBreathWarnsThenBurnsTheConeEveryTenthOfASecondUntilItEnds)
{
    Boss boss = MakeReadyBoss(true, false, false);
    Fighter enemy = Enemy("Blue", 0.0f, 1.5f);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    auto& fire = boss.alchemist->MouthFireState();
    ASSERT_TRUE(fire.StateIsActive());
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("DrinkStart"));
    EXPECT_TRUE(boss.fireZone->shown);
    EXPECT_FLOAT_EQ(boss.fireZone->chargeTime, 3.0f);
    ASSERT_LT(FramesUntil([&] { return fire.CurrentPhase() == MouthAttackState::DelayBeforeAttack; }), 150);
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("MouthFireStart"));
    EXPECT_EQ(enemy.Health(), 100) << "no fire before the breath";
    boss.fighter.EndAnimation(Hash("MouthFireStart"));
    EXPECT_EQ(fire.CurrentPhase(), MouthAttackState::Attacking);
    // 26 frames are 0.52 s. Stopping at 25 would put the check right on the fifth tick, where
    // rounding could decide between four hits and five.
    Frames(26);
    // Ticks at 0.1, 0.2, ... 0.5 s of the breath: five hits of 10.
    EXPECT_EQ(enemy.Health(), 50);
    ASSERT_LT(FramesUntil([&] { return fire.CurrentPhase() == MouthAttackState::Idle; }), 150);
    EXPECT_EQ(boss.fighter.animator->LastUpper(), Hash("MouthFireEnd"));
    EXPECT_FALSE(boss.fireZone->shown);
    // The phase is back to Idle while the closing animation is still the last one played; ending
    // that animation returns the boss to its idle state.
    boss.fighter.EndAnimation(Hash("MouthFireEnd"));
    EXPECT_EQ(boss.fighter.State(), &boss.alchemist->IdleState());
}

// One frame is enough for the aim to follow a move. Once the enemy is destroyed the state goes on
// with the last point instead of ending or aiming at nothing.
TEST_F(BossTest, TheFireFollowsItsTargetAndKeepsTheLastAimOnceTheTargetIsGone)
{
    Boss boss = MakeReadyBoss(true, false, false);
    Fighter enemy = Enemy("Blue", 0.0f, 1.5f);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    enemy.character->GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 1.0f});
    engine.Step();
    EXPECT_TRUE(Near(boss.alchemist->MouthFireState().TargetToFireAt(), engine::Vector3{1.0f, 0.0f, 1.0f}));
    engine::Object::Destroy(enemy.character->GetGameObject());
    Frames(5);
    EXPECT_TRUE(boss.alchemist->MouthFireState().StateIsActive());
    EXPECT_TRUE(Near(boss.alchemist->MouthFireState().TargetToFireAt(), engine::Vector3{1.0f, 0.0f, 1.0f}));
}

// Plays the blast to its end and then interrupts the fire, because both ways out of a state must
// take back the factor of 0 that holds the boss. A factor left behind would keep him standing for
// good.
TEST_F(BossTest, WithACombatAiTheBossStandsStillUntilEveryStateEndsInterruptedOnesToo)
{
    Boss boss = MakeReadyBoss(true, true, false, true);
    ASSERT_NE(boss.ai, nullptr);
    Fighter enemy = Enemy("Blue", 0.0f, 2.0f);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    ASSERT_TRUE(boss.alchemist->ThrowEveryoneAwayState().StateIsActive());
    EXPECT_FLOAT_EQ(SpeedFactor(boss.fighter), 0.0f);
    EXPECT_EQ(boss.ai->BrainState(), &boss.ai->BrainIdle());
    boss.fighter.EndAnimation(Hash("MagicWorkCast"));
    EXPECT_FLOAT_EQ(SpeedFactor(boss.fighter), 1.0f) << "a state that played out";

    // The blast has just begun its 20 s cooldown, so the fire, still ready, is next although the
    // enemy stands within the blast's radius.
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    ASSERT_TRUE(boss.alchemist->MouthFireState().StateIsActive());
    EXPECT_FLOAT_EQ(SpeedFactor(boss.fighter), 0.0f);
    // A full stun sends the boss to idle in the middle of the breath.
    boss.alchemist->StartStun(0.5f, true);
    EXPECT_FALSE(boss.alchemist->MouthFireState().StateIsActive());
    // The stun's own factor holds it still until the stun ends; the alchemist's is gone.
    Frames(30);
    // 30 frames are 0.6 s, past the 0.5 s stun, so a factor below 1 could only be one left by the
    // interrupted fire.
    EXPECT_FLOAT_EQ(SpeedFactor(boss.fighter), 1.0f) << "an interrupted state";
}

TEST_F(BossTest, WithoutACombatAiTheAttacksRunAndNothingHoldsTheBoss)
{
    Boss boss = MakeReadyBoss(true, false, false);
    Fighter enemy = Enemy("Blue", 0.0f, 2.0f);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    ASSERT_TRUE(boss.alchemist->MouthFireState().StateIsActive());
    EXPECT_FLOAT_EQ(SpeedFactor(boss.fighter), 1.0f);
    // The total would also be 1 with a factor of 1 in it; the count shows that nothing was added
    // at all.
    EXPECT_EQ(boss.fighter.movement->MovementSpeedMultiplier().MultipliersCount(), 0);
}

// Counts allocations while the fire is hitting, damage included, and not just while the boss
// stands in the state.
TEST_F(BossTest, SteadyFramesOfBreathingAllocateNothing)
{
    Boss boss = MakeReadyBoss(true, false, false);
    Fighter enemy = Enemy("Blue", 0.0f, 1.5f);
    // At ten hits of 10 a second the usual 100 health would be gone in about a second, before the
    // 60 measured frames are over. The amount is set before the enemy is entered.
    enemy.character->Health().SetStartHealthAmount(100000);
    Enter(boss.fighter, enemy);
    ASSERT_TRUE(FramesUntilAttack(boss.fighter));
    auto& fire = boss.alchemist->MouthFireState();
    ASSERT_LT(FramesUntil([&] { return fire.CurrentPhase() == MouthAttackState::DelayBeforeAttack; }), 150);
    boss.fighter.EndAnimation(Hash("MouthFireStart"));
    Frames(5);
    const int before = enemy.Health();
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Frames(60); }), 0u);
    // Guards against an empty result: had the breath stopped hitting, the frames would allocate
    // nothing for the wrong reason.
    EXPECT_LT(enemy.Health(), before) << "the frames still burned";
}

} // namespace
} // namespace QuorvaneTests
