// Waders in a water area get pooled ripples that follow them on the surface and fade once they leave.

#include "engine/registration/EngineTypes.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/level/Environment/Water/WaterRipple.h"
#include "game/level/Environment/Water/WaterRipplesZone.h"
#include "game/level/LevelRegistration.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Environment/PropsFixture.h"

#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Water::WaterRipple;
using Quorvane::Environment::Water::WaterRipplesZone;

// Water whose surface stands at 0.3, with its trigger and a switched-off ripple template that emits while on.
class WaterRipplesTest : public PropsTest
{
protected:
    static constexpr float Surface = 0.3f;

    WaterRipplesTest()
    {
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Level::LevelRegistration::RegisterComponents(engine->Components());
        engine::GameObject& templateObject = Scene().CreateGameObject("RippleTemplate");
        particles = &templateObject.AddComponent<engine::ParticleSystem>();
        ripple = &templateObject.AddComponent<WaterRipple>();
        SetField(*ripple, "_particles", engine::Ref<engine::ParticleSystem>(*particles));
        templateObject.SetActive(false);

        engine::GameObject& water = Scene().CreateGameObject("Water");
        // The zone gets no height of its own, so this transform is the sole source of the 0.3 that
        // the ripples must take.
        water.GetTransform().SetPosition(engine::Vector3{0.0f, Surface, 0.0f});
        trigger = &water.AddComponent<Quorvane::Triggers::CharacterTrigger>();
        zone = &water.AddComponent<WaterRipplesZone>();
        SetField(*zone, "_ripplePrefab", engine::Ref<WaterRipple>(*ripple));
        SetField(*zone, "_trigger", engine::Ref<Quorvane::Triggers::CharacterTrigger>(*trigger));
        // Comes after both references are set, because Initialize refuses a zone that lacks
        // either.
        zone->Initialize();
    }

    static bool Emitting(const WaterRipple& item)
    {
        return item.GetGameObject().GetComponent<engine::ParticleSystem>()->IsEmitting();
    }
    // Reads the ripple's own switch, regardless of whether its parents are active.
    static bool Shown(const WaterRipple& item) { return item.GetGameObject().ActiveSelf(); }

    engine::ParticleSystem* particles = nullptr;
    WaterRipple* ripple = nullptr;
    Quorvane::Triggers::CharacterTrigger* trigger = nullptr;
    WaterRipplesZone* zone = nullptr;
};

TEST_F(WaterRipplesTest, EachWaderGetsHisOwnRippleOnTheSurfaceAndOneLeavingFadesOnlyHis)
{
    Character& first = MakeCharacter("First", {1.0f, 0.0f, 2.0f});
    // Neither wader stands at 0.3, so a ripple that copied its wader's height would fail the
    // surface checks.
    Character& second = MakeCharacter("Second", {-2.0f, -0.5f, 0.0f});
    Enter(*trigger, first);
    Enter(*trigger, second);
    ASSERT_EQ(zone->ActiveRipplesCount(), 2);
    // The active ripples are listed in the order of entry. These references outlive the exit
    // below, since a ripple that is done is switched off and kept for reuse.
    WaterRipple& firstRipple = *zone->ActiveRipple(0);
    WaterRipple& secondRipple = *zone->ActiveRipple(1);
    EXPECT_NE(&firstRipple, &secondRipple);
    // The template serves as a model and must not be handed out as a ripple itself.
    EXPECT_NE(&firstRipple, ripple);
    EXPECT_EQ(firstRipple.Target(), &first.GetTransform());
    EXPECT_EQ(secondRipple.Target(), &second.GetTransform());
    EXPECT_EQ(firstRipple.GetTransform().Parent(), &zone->GetTransform());
    EXPECT_TRUE(Shown(firstRipple) && Emitting(firstRipple) && Shown(secondRipple) && Emitting(secondRipple));

    // One wader moves, also in height, and the other stands still: the first ripple must follow in
    // x and z alone, and the second must not be drawn along.
    first.GetTransform().SetPosition(engine::Vector3{3.0f, -0.4f, 1.0f});
    engine.Step();
    const engine::Vector3 firstAt = firstRipple.GetTransform().Position();
    const engine::Vector3 secondAt = secondRipple.GetTransform().Position();
    EXPECT_NEAR(firstAt.x, 3.0f, 1e-4f);
    EXPECT_NEAR(firstAt.y, Surface, 1e-4f);
    EXPECT_NEAR(firstAt.z, 1.0f, 1e-4f);
    EXPECT_NEAR(secondAt.x, -2.0f, 1e-4f);
    EXPECT_NEAR(secondAt.y, Surface, 1e-4f);

    Exit(*trigger, first);
    ASSERT_EQ(zone->ActiveRipplesCount(), 1);
    // Removing the first ripple moves the second from index 1 to index 0.
    EXPECT_EQ(zone->ActiveRipple(0), &secondRipple);
    // Leaving ends the chase and the emission at once but not the visibility, since switching the
    // object off would cut short the rings already out.
    EXPECT_FALSE(firstRipple.IsChacingTaraget());
    EXPECT_FALSE(Emitting(firstRipple));
    EXPECT_TRUE(Shown(firstRipple)) << "the rings already out fade on the water";
    EXPECT_TRUE(Emitting(secondRipple));
    // The faded ripple no longer follows its wader.
    first.GetTransform().SetPosition(engine::Vector3{9.0f, 0.0f, 9.0f});
    engine.Step();
    EXPECT_NEAR(firstRipple.GetTransform().Position().x, 3.0f, 1e-4f);
}

TEST_F(WaterRipplesTest, ARippleFadesForOneSecondThenGoesBackToItsPoolAndIsReused)
{
    Character& wader = MakeCharacter("Wader", {1.0f, 0.0f, 0.0f});
    Enter(*trigger, wader);
    WaterRipple& used = *zone->ActiveRipple(0);
    engine.Step(3);
    Exit(*trigger, wader);
    // The two steps bracket the one second limit: 0.95 s is just short of it and 1.05 s in total
    // just past it, with a margin of about three frames on either side.
    engine.StepSeconds(0.95);
    EXPECT_TRUE(Shown(used)) << "still fading at 0.95 s";
    engine.StepSeconds(0.1);
    EXPECT_FALSE(Shown(used)) << "gone after 1 s";
    EXPECT_FALSE(used.Enabled()) << "a ripple in its pool has no per-frame work";
    EXPECT_EQ(used.GetTransform().Parent(), &zone->GetTransform());

    // Another character takes the pooled ripple, so reuse must also replace the old target.
    Character& next = MakeCharacter("Next", {-1.0f, 0.0f, 4.0f});
    Enter(*trigger, next);
    ASSERT_EQ(zone->ActiveRipplesCount(), 1);
    // Comparing addresses shows that the pooled object came back and that no second one was made.
    EXPECT_EQ(zone->ActiveRipple(0), &used);
    EXPECT_TRUE(Shown(used) && Emitting(used)) << "switched on again, it emits again";
    engine.Step();
    EXPECT_NEAR(used.GetTransform().Position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(used.GetTransform().Position().y, Surface, 1e-4f);
}

TEST_F(WaterRipplesTest, AWaderComingBackWhileHisRippleFadesGetsAFreshOne)
{
    Character& wader = MakeCharacter("Wader", {1.0f, 0.0f, 0.0f});
    Enter(*trigger, wader);
    WaterRipple& fading = *zone->ActiveRipple(0);
    Exit(*trigger, wader);
    // Half way through the fade the old ripple is not back in the pool, so the zone has to supply
    // another.
    engine.StepSeconds(0.5);
    Enter(*trigger, wader);
    ASSERT_EQ(zone->ActiveRipplesCount(), 1);
    WaterRipple& fresh = *zone->ActiveRipple(0);
    EXPECT_NE(&fresh, &fading);
    // The old ripple is now 1.1 s past the exit and gone, while the new one has run for 0.6 s. Had
    // the fading ripple been taken up again, its pending switch-off could have hidden it under a
    // wader still in the water.
    engine.StepSeconds(0.6);
    EXPECT_FALSE(Shown(fading));
    EXPECT_TRUE(Shown(fresh) && fresh.IsChacingTaraget());
}

TEST_F(WaterRipplesTest, AMissingTemplateTriggerOrEffectIsADesignerError)
{
    // Each zone here gets one of its two references, so the error can be traced to the other.
    auto& noTemplate = Scene().CreateGameObject("NoTemplate").AddComponent<WaterRipplesZone>();
    SetField(noTemplate, "_trigger", engine::Ref<Quorvane::Triggers::CharacterTrigger>(*trigger));
    ExpectMisconfigured([&] { noTemplate.Initialize(); }, "WaterRipplesZone", "_ripplePrefab");
    auto& noTrigger = Scene().CreateGameObject("NoTrigger").AddComponent<WaterRipplesZone>();
    SetField(noTrigger, "_ripplePrefab", engine::Ref<WaterRipple>(*ripple));
    ExpectMisconfigured([&] { noTrigger.Initialize(); }, "WaterRipplesZone", "_trigger");
    // The ripple checks its own effect, so this case needs no zone.
    auto& noEffect = Scene().CreateGameObject("NoEffect").AddComponent<WaterRipple>();
    ExpectMisconfigured([&] { noEffect.Initialize(); }, "WaterRipple", "_particles");
}

} // namespace
} // namespace QuorvaneTests
