// The combat stuff creator's pools and the projectile's flight: pools made in the container's order with their
// first items under the creator at the origin, handed out most recently freed first; a flight of distance ÷ speed
// that lands once; the hits of a flight with damage on; a kind without a pool and kinds listed twice.

#include "CombatStuffFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Vec.h"

#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

using engine::Vector3;

// Adds one landing list to the shared fixture. gtest builds a fresh fixture object for each test,
// so the list starts empty and only loops inside a single test need to clear it.
class ProjectileTest : public CombatStuffFixture
{
protected:
    // Lands recorded by the callbacks the tests give.
    std::vector<Vector3> landings;
    // The returned callback holds only `this`, so all launches given one append to the same list
    // in the order they land. A test that passes nullptr instead leaves the list untouched, which
    // is how some tests show that no callback ran.
    Quorvane::Environment::Projectiles::ICombatStuffCreator::LandedCallback Record()
    {
        return [this](const Vector3& at) { landings.push_back(at); };
    }
};

TEST_F(ProjectileTest, PoolsAreMadeInTheContainersOrderWithTheirFirstItemsUnderTheCreatorAtTheOrigin)
{
    // MakeCreator puts the object at (5, 1, -3), turned and scaled by 2, before it initialises the
    // creator. The identity values expected below therefore show that the creator's own set-up
    // resets its transform.
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    const engine::Transform& transform = creator.GetTransform();
    EXPECT_EQ(transform.Position(), Vector3{0.0f});
    EXPECT_EQ(transform.Rotation(), engine::Quat::Identity);
    EXPECT_EQ(transform.LocalScale(), Vector3{1.0f});

    // Projectiles, then damage zones, then indication zones, each kind's start count in a row.
    const std::vector<std::string> expected{"Fireball", "Fireball", "Arrow", "Poison", "Circle", "Circle", "Cone"};
    // The child order stands for the order of creation: 2 + 1 projectiles, 1 damage zone, 2 + 1
    // indication zones, 7 in all.
    const std::vector<engine::GameObject*> items = Items(creator);
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and an item's name may carry a suffix after its template's name.
        EXPECT_EQ(items[i]->Name().rfind(expected[i], 0), 0u) << i << ": " << items[i]->Name();
        EXPECT_FALSE(items[i]->ActiveSelf()) << "a free item waits switched off: " << items[i]->Name();
    }
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
}

TEST_F(ProjectileTest, ReleasedProjectilesComeBackMostRecentlyFreedFirst)
{
    // Two fireballs are made up front, so the first two launches use up the free ones without
    // growing the pool.
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    // Two fireballs from the two made up front; the nearer lands first, the farther last.
    Projectile* near =
        creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f}, Vector3{1.0f, 0.0f, 0.0f}, Record());
    Projectile* far =
        creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f}, Vector3{3.0f, 0.0f, 0.0f}, Record());
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_NE(near, far);
    // At 10 wu/s the 1 wu flight takes 0.1 s and lands in frame 4, the 3 wu flight takes 0.3 s and
    // lands in frame 10. Half a second is 16 frames, so both are back, the far one freed last.
    engine.StepSeconds(0.5);
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_FALSE(near->IsFlying());
    EXPECT_FALSE(far->GetGameObject().ActiveSelf());
    EXPECT_EQ(&far->GetTransform().Parent()->GetGameObject(), &creator.GetGameObject());

    // The far one was freed last, so it comes out first. No frame is stepped between these
    // launches, so both stay in flight and the pool is empty when the third is asked for.
    EXPECT_EQ(creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f}, Vector3{1.0f, 0.0f, 0.0f}, nullptr),
              far);
    EXPECT_EQ(creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f}, Vector3{1.0f, 0.0f, 0.0f}, nullptr),
              near);
    // None free: a new one is made beside the others.
    Projectile* third =
        creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f}, Vector3{1.0f, 0.0f, 0.0f}, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, near);
    EXPECT_NE(third, far);
    // The 7 items made at the start plus the new one. Items counts the creator's children, so this
    // also shows that the extra projectile is parented there and that flying ones stay there.
    EXPECT_EQ(Items(creator).size(), 8u);
}

TEST_F(ProjectileTest, AFlightLastsDistanceOverSpeedArcsAndLandsOnceOnTheTarget)
{
    CombatStuffCreatorPooled& creator =
        MakeCreator({{"arc", 1, ProjectileType::Fireball, &MakeProjectileTemplate("Arc", false, 0.5f)}}, {}, {});
    // 10 wu at 10 wu/s: one second; an arc of 5 wu at its middle.
    Projectile* projectile = creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f, 1.0f, 0.0f},
                                                      Vector3{10.0f, 1.0f, 0.0f}, Record());
    ASSERT_NE(projectile, nullptr);
    // The arc grows with the flight's length: 0.5 per metre over 10 wu gives 5 at the top.
    EXPECT_FLOAT_EQ(projectile->MaxAdditionalY(), 5.0f);
    // 16 frames of 1/32 s are half the flight. Linear progress puts x at 5, and the hump curve is
    // 1 at its middle, so y is 1 + 5 × 1 = 6.
    engine.Step(16);
    const Vector3 middle = projectile->GetTransform().Position();
    EXPECT_NEAR(middle.x, 5.0f, 1e-4f);
    EXPECT_NEAR(middle.y, 6.0f, 1e-3f) << "the hump's top above the line";
    engine.Step(15);
    EXPECT_TRUE(projectile->IsFlying()) << "still short of the target a frame before the second is up";
    EXPECT_TRUE(landings.empty());
    // The 32nd frame brings the sum to exactly 1 s, because 1/32 has an exact binary form. With a
    // frame time that rounds, the landing could slip by a frame and the checks on either side
    // would fail.
    engine.Step(1);
    EXPECT_FALSE(projectile->IsFlying());
    ASSERT_EQ(landings.size(), 1u);
    // The callback's point must equal the target exactly, while the transform, which is moved
    // along the curves, gets a small tolerance.
    EXPECT_EQ(landings[0], (Vector3{10.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(engine::Vec::Distance(projectile->GetTransform().Position(), Vector3{10.0f, 1.0f, 0.0f}), 0.0f, 1e-4f);
    ASSERT_EQ(particles->played.size(), 1u) << "one explosion";
    // Further frames after the landing must not report it or play its effect again.
    engine.Step(10);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_EQ(particles->played.size(), 1u);
}

TEST_F(ProjectileTest, AStartEqualToTheTargetLandsInTheFirstFrame)
{
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    // Equal ends give a distance and a flight time of 0, where elapsed ÷ duration could become 0 ÷
    // 0. The exact position check below would fail on a NaN, since NaN equals nothing.
    const Vector3 point{2.0f, 0.5f, 2.0f};
    for (ProjectileType kind : {ProjectileType::Fireball, ProjectileType::ArrowDefault})
    {
        // Both kinds record into the same list, and the check below expects just this round's
        // landing.
        landings.clear();
        Projectile* projectile = creator.LaunchProjectile(kind, point, point, Record());
        ASSERT_NE(projectile, nullptr);
        // The launch itself does not land, even with nowhere to go; the landing and its callback
        // wait for the first step.
        EXPECT_TRUE(projectile->IsFlying());
        engine.Step(1);
        EXPECT_FALSE(projectile->IsFlying());
        EXPECT_FALSE(projectile->GetGameObject().ActiveSelf());
        EXPECT_EQ(landings, std::vector<Vector3>{point});
        EXPECT_EQ(projectile->GetTransform().Position(), point);
    }
}

TEST_F(ProjectileTest, AllTargetsSweptInTheFirstFrameAreHitOnceThenItLandsAtOnceReportingTheLaunchTarget)
{
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    const Vector3 start{0.0f, 1.0f, 0.0f};
    // All at the start, inside the sphere's first sweep.
    DefaultCombatTarget& twoColliders = MakeTarget("TwoColliders", start, blue.get(), true);
    // Red, while the first target is blue: with no ignore entry for them, both teams are hit. At x
    // = 0.2 it still overlaps the first frame's path, which runs 10 ÷ 32 = 0.3125 wu from the
    // start.
    DefaultCombatTarget& plain = MakeTarget("Plain", start + Vector3{0.2f, 0.0f, 0.0f}, red.get());
    DefaultCombatTarget& ignored = MakeTarget("Ignored", start, blue.get());
    DefaultCombatTarget& ofIgnoredTeam = MakeTarget("OfIgnoredTeam", start, red.get());
    // A team the projectile ignores, and a target it ignores, through the team of another target.
    auto shooters = std::make_unique<CombatTeam>();
    // Replaces the red team given by MakeTarget, so that ignoring this team spares one target and
    // leaves the other red one open to hits.
    SetField(ofIgnoredTeam, "_team", engine::Ref<CombatTeam>(*shooters));
    Projectile* arrow =
        creator.LaunchProjectile(ProjectileType::ArrowDefault, start, Vector3{10.0f, 1.0f, 0.0f}, Record());
    ASSERT_NE(arrow, nullptr);
    // Ignore entries go in after the launch, which clears those of the previous flight, and before
    // the first step, which already tests for hits.
    arrow->AddIgnoreTarget(ignored.Damageable());
    arrow->AddIgnoreTeam(shooters.get());
    // A null team must be accepted and must not disturb the entries beside it.
    arrow->AddIgnoreTeam(nullptr);

    engine.Step(1);
    // No custom attack data is set, so the arrow deals the damage of a default AttackData. Reading
    // it here keeps the test independent of that number.
    const int damage = AttackData().Damage();
    EXPECT_EQ(HealthOf(twoColliders), 100 - damage) << "two colliders, one hit";
    EXPECT_EQ(HealthOf(plain), 100 - damage);
    EXPECT_EQ(HealthOf(ignored), 100);
    EXPECT_EQ(HealthOf(ofIgnoredTeam), 100);
    EXPECT_FALSE(arrow->IsFlying());
    EXPECT_EQ(landings, std::vector<Vector3>{Vector3(10.0f, 1.0f, 0.0f)}) << "the launch target, not where it fell";
    // The arrow stops where it hit, at most one frame's travel from the start, although the
    // callback reported x = 10.
    EXPECT_LT(arrow->GetTransform().Position().x, 1.0f);
    // 40 frames are 1.25 s, longer than the full flight of 1 s, so a flight that went on unseen
    // would have landed a second time by now.
    engine.Step(40);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_EQ(HealthOf(twoColliders), 100 - damage);
    EXPECT_EQ(particles->played.size(), 1u);
}

TEST_F(ProjectileTest, WithDamageOffItPassesThroughAndOnlyLands)
{
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    // Halfway along the path, where a projectile with damage on would hit it.
    DefaultCombatTarget& inTheWay = MakeTarget("InTheWay", Vector3{3.0f, 1.0f, 0.0f}, red.get());
    Projectile* fireball = creator.LaunchProjectile(ProjectileType::Fireball, Vector3{0.0f, 1.0f, 0.0f},
                                                    Vector3{6.0f, 1.0f, 0.0f}, Record());
    // The 6 wu flight takes 0.6 s, so it is over well within this second.
    engine.StepSeconds(1.0);
    EXPECT_FALSE(fireball->IsFlying());
    EXPECT_EQ(HealthOf(inTheWay), 100);
    EXPECT_EQ(landings, std::vector<Vector3>{Vector3(6.0f, 1.0f, 0.0f)});
}

TEST_F(ProjectileTest, AFlightsLastFrameStopsAtTheLandingWithoutAHitTest)
{
    // Four frames of 2.5 wu each: the last one ends on the target, where a body waits that only that frame's
    // sweep would reach.
    engine.SetFrameTime(0.25f);
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    // The body's near side is at 10.3 - 0.5 = 9.8. After three frames the arrow is at 7.5 and its
    // radius of 0.1 reaches 7.6; a sweep from 7.5 to 10 would reach 10.1 and touch it.
    DefaultCombatTarget& atTheEnd = MakeTarget("AtTheEnd", Vector3{10.3f, 1.0f, 0.0f}, red.get());
    Projectile* arrow = creator.LaunchProjectile(ProjectileType::ArrowDefault, Vector3{0.0f, 1.0f, 0.0f},
                                                 Vector3{10.0f, 1.0f, 0.0f}, Record());
    engine.Step(3);
    EXPECT_TRUE(arrow->IsFlying());
    EXPECT_EQ(HealthOf(atTheEnd), 100);
    // The fourth frame completes the second of flight. The landing has to be settled before any
    // sweep, or the body would lose health here.
    engine.Step(1);
    EXPECT_FALSE(arrow->IsFlying());
    EXPECT_EQ(HealthOf(atTheEnd), 100);
    EXPECT_EQ(landings.size(), 1u) << "one landing, one callback";
    EXPECT_EQ(particles->played.size(), 1u);
}

TEST_F(ProjectileTest, ALaunchKeepsNothingOfTheLastFlight)
{
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    const Vector3 start{0.0f, 1.0f, 0.0f};
    DefaultCombatTarget& target = MakeTarget("Target", start, red.get());
    // This flight starts and ends 5 wu above the target, so it lands in one frame without touching
    // it. Its purpose is to leave an ignore entry, attack data of 33 and a callback on the
    // projectile.
    Projectile* arrow = creator.LaunchProjectile(ProjectileType::ArrowDefault, start + Vector3{0.0f, 5.0f, 0.0f},
                                                 start + Vector3{0.0f, 5.0f, 0.0f}, Record());
    arrow->AddIgnoreTarget(target.Damageable());
    arrow->SetCustomAttackData(AttackData(33, 0.0f, 0.0f, false, 0.0f));
    engine.Step(1);
    ASSERT_EQ(landings.size(), 1u);

    // The same projectile again, now through the target: no ignore entry, the default damage, no callback.
    Projectile* again =
        creator.LaunchProjectile(ProjectileType::ArrowDefault, start, Vector3{5.0f, 1.0f, 0.0f}, nullptr);
    // The pool holds one arrow, so the relaunch must return the same object. With a different one,
    // the checks below would prove nothing about leftovers.
    ASSERT_EQ(again, arrow);
    engine.Step(1);
    // A kept ignore entry would leave the health at 100, and kept attack data would leave it at
    // 67.
    EXPECT_EQ(HealthOf(target), 100 - AttackData().Damage());
    EXPECT_EQ(landings.size(), 1u);

    // A custom attack data counts for its own flight.
    Projectile* custom =
        creator.LaunchProjectile(ProjectileType::ArrowDefault, start, Vector3{5.0f, 1.0f, 0.0f}, nullptr);
    // Set after the launch, since launching restores the default damage, and before the step in
    // which the hit falls.
    custom->SetCustomAttackData(AttackData(33, 0.0f, 0.0f, false, 0.0f));
    engine.Step(1);
    // The target carries the damage of both hits: the default one from the second flight and 33
    // from this one.
    EXPECT_EQ(HealthOf(target), 100 - AttackData().Damage() - 33);
}

TEST_F(ProjectileTest, AKindWithoutAPoolIsAnErrorNamingItAndGivesNone)
{
    CombatStuffCreatorPooled& creator =
        MakeCreator({{"fireball", 1, ProjectileType::Fireball, &MakeProjectileTemplate("Fireball", false)}}, {}, {});
    struct Case
    {
        // The end of the expected error message, which names the family and the kind.
        const char* kind;
        // A lambda that returns a pointer fits as well: std::function converts the result to bool,
        // so a null pointer counts as nothing given.
        std::function<bool()> ask; // true when something was given
    };
    const std::vector<Case> cases{
        {"projectile kind 'BossFlask'",
         [&] { return creator.LaunchProjectile(ProjectileType::BossFlask, Vector3{0.0f}, Vector3{1.0f}, nullptr); }},
        {"projectile kind 'ArrowDefault'",
         [&]
         {
             return creator.LaunchProjectile(ProjectileType::ArrowDefault, Vector3{0.0f}, engine::Quat::Identity,
                                             Vector3{1.0f}, engine::Quat::Identity, nullptr);
         }},
        {"damage zone kind 'PoisonGreenZone'",
         [&]
         {
             // Nothing is taken from this call's result, so a zone made by mistake is detected by
             // a change in the number of the creator's children.
             const std::size_t before = Items(creator).size();
             creator.CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{0.0f}, 1.0f, 1.0f, nullptr);
             return Items(creator).size() != before;
         }},
        {"indication zone kind 'Cone70Deg'",
         [&]
         {
             return creator.ShowIndicationZone(IndicationZoneType::Cone70Deg, Vector3{0.0f}, engine::Quat::Identity,
                                               1.0f, 1.0f) != nullptr;
         }},
    };
    for (const Case& c : cases)
    {
        // Each case starts with an empty log, so a message from an earlier one cannot satisfy its
        // check.
        engine.Logs().Clear();
        EXPECT_FALSE(c.ask()) << c.kind;
        EXPECT_TRUE(
            engine.HasLogContaining(engine::LogLevel::Error, std::string("CombatStuffCreatorPooled 'CombatStuff' "
                                                                         "has no pool of the ") +
                                                                 c.kind))
            << engine.DumpLogs();
    }
    // The kind None is no damage zone at all: nothing made, nothing logged.
    engine.Logs().Clear();
    const std::size_t before = Items(creator).size();
    creator.CreateDamageZone(DamageZoneType::None, Vector3{0.0f}, 1.0f, 1.0f, nullptr);
    EXPECT_EQ(Items(creator).size(), before);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(ProjectileTest, KindsListedTwiceStopThePoolCreationNamingThem)
{
    // One template serves two kinds below. Sharing it is allowed; only the repeated kind Fireball
    // is reported.
    Projectile& fireball = MakeProjectileTemplate("Fireball", false);
    IndicationZone& circle = MakeIndicationZoneTemplate("Circle");
    EXPECT_THROW(MakeCreator({{"a", 1, ProjectileType::Fireball, &fireball},
                              {"b", 1, ProjectileType::ArrowDefault, &fireball},
                              {"c", 1, ProjectileType::Fireball, &fireball}},
                             {}, {{"d", 1, IndicationZoneType::Circle, &circle}}),
                 std::logic_error);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "lists more than one projectile pool of the kind "
                                                                 "'Fireball' in _projectilePrefabs"))
        << engine.DumpLogs();
    // MakeCreator threw before it could return the creator, so the object is looked up by the name
    // it was given there.
    engine::GameObject* object = Scene().FindRoot("CombatStuff");
    ASSERT_NE(object, nullptr);
    CombatStuffCreatorPooled* creator = object->GetComponent<CombatStuffCreatorPooled>();
    ASSERT_NE(creator, nullptr);
    // The lists are checked before anything is made, so even the valid entries, such as the
    // circle, leave no items behind.
    EXPECT_EQ(creator->GetTransform().ChildCount(), 0) << "no item is made";
    EXPECT_FALSE(creator->IsInitialized());
}

TEST_F(ProjectileTest, AnEmptyTemplateOrNoContainerIsAConfigurationError)
{
    // The message gives the list and the index of the bad entry, so it can be found in the
    // container's data.
    EXPECT_THROW(MakeCreator({{"empty", 1, ProjectileType::Fireball, nullptr}}, {}, {}), std::logic_error);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error,
                                        "lists an empty projectile template at _projectilePrefabs[0] (Fireball)"))
        << engine.DumpLogs();

    // Built without MakeCreator, which would fill in the container. Initialize must fail on the
    // missing reference and name the object.
    auto& bare = Scene().CreateGameObject("Bare").AddComponent<CombatStuffCreatorPooled>();
    bare.Construct(nullptr, nullptr, nullptr);
    EXPECT_THROW(bare.Initialize(), std::logic_error);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error,
                                        "CombatStuffCreatorPooled 'Bare' has no _allGameCombatStuffContainer"));
}

} // namespace
} // namespace QuorvaneTests
