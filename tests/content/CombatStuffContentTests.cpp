// The game's combat stuff from content: one pool per kind of every family, each template loading into a working
// pool; projectiles whose arcs end on their targets; markers whose displayer sits on their own object, so that a
// marker placed on a character shows again after the release that ends each hide; the markers' shapes from their
// images.

#include "ContentFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/combat/CombatStuff/AllGameCombatStuffContainer.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace Quorvane::Environment;
using Projectiles::AllGameCombatStuffContainer;
using Projectiles::CombatStuffCreatorPooled;

// Runs the game's combat content in a headless engine and checks what it does as well as what it
// lists. The base fixture has mounted the content and added the engine's modules before this
// constructor loads the container and opens an empty scene. Tests then read the container's
// templates directly, or hand it to a creator and step the engine so that flights, charges and
// fades play out. Each test ends with ExpectQuiet, which fails on a logged warning or error and
// clears the log.
class CombatStuffContent : public QuorvaneTests::ContentFixture
{
protected:
    CombatStuffContent()
    {
        container =
            engine::AssetDatabase::Current().Load<AllGameCombatStuffContainer>("combat/AllGameCombatStuffContainer");
        // The scene's builder adds nothing, so the objects in play are those a test creates; an
        // active scene must exist before CreateGameObject can be called on it.
        t->Scenes().RegisterScene("CombatStuffContent", [](engine::Scene&) {});
        t.LoadScene("CombatStuffContent");
    }

    // Does by hand what a scene's wiring would do: the container goes into its field first,
    // because Initialize works from it. The three services are passed as null, so the tests run
    // without them.
    CombatStuffCreatorPooled& MakeCreator()
    {
        engine::Scene& scene = *t->Scenes().ActiveScene();
        auto& creator = scene.CreateGameObject("CombatStuff").AddComponent<CombatStuffCreatorPooled>();
        QuorvaneTests::SetField(creator, "_allGameCombatStuffContainer", container);
        creator.Construct(nullptr, nullptr, nullptr);
        creator.Initialize();
        return creator;
    }

    // Gives the kinds' names in the entries' order. A kind listed twice gives its name twice, and
    // a value without a name adds nothing, so either one makes a comparison with the expected list
    // fail.
    template <class TData> static std::vector<std::string> Kinds(const std::vector<TData>& entries)
    {
        std::vector<std::string> kinds;
        for (const TData& entry : entries)
            for (const engine::EnumValue& value : engine::EnumNames<decltype(entry.Type)>::values)
                if (value.value == static_cast<std::int64_t>(entry.Type))
                    kinds.push_back(value.name);
        return kinds;
    }

    engine::Ref<AllGameCombatStuffContainer> container;
};

TEST_F(CombatStuffContent, EveryKindHasOnePoolWithATemplate)
{
    // The whole vector is compared, so a missing, extra, repeated or reordered kind fails.
    EXPECT_EQ(Kinds(container->ProjectilePrefabs()),
              (std::vector<std::string>{"Fireball", "BossFlask", "ArrowDefault"}));
    EXPECT_EQ(Kinds(container->DamageZonePrefabs()), (std::vector<std::string>{"PoisonGreenZone"}));
    EXPECT_EQ(Kinds(container->IndicationZonePrefabs()), (std::vector<std::string>{"Circle", "Cone70Deg"}));
    for (const auto& entry : container->ProjectilePrefabs())
        EXPECT_TRUE(entry.Template) << entry._fancyName;
    for (const auto& entry : container->DamageZonePrefabs())
        EXPECT_TRUE(entry.Template) << entry._fancyName;
    for (const auto& entry : container->IndicationZonePrefabs())
        EXPECT_TRUE(entry.Template) << entry._fancyName;
    ExpectQuiet("combat/AllGameCombatStuffContainer");
}

TEST_F(CombatStuffContent, TheCreatorBuildsItsPoolsAndEveryKindWorks)
{
    CombatStuffCreatorPooled& creator = MakeCreator();
    ExpectQuiet("the creator's pools");
    std::vector<std::string> landed;
    for (auto kind : {Projectiles::ProjectileType::Fireball, Projectiles::ProjectileType::BossFlask,
                      Projectiles::ProjectileType::ArrowDefault})
    {
        // The callback holds a reference to landed, so the flights have to end while this test's
        // body is still running; the steps below see to that.
        Projectiles::Projectile* projectile =
            creator.LaunchProjectile(kind, engine::Vector3{0.0f, 1.0f, 0.0f}, engine::Vector3{6.0f, 0.0f, 3.0f},
                                     [&landed](const engine::Vector3&) { landed.push_back("landed"); });
        ASSERT_NE(projectile, nullptr);
        // The arc is a hump over the straight line that ends on the target.
        const engine::AnimationCurve& y = projectile->YCurve();
        // Zero at both ends means that the curve adds no height at the launch or at the target;
        // were the end value 0.4, the arc would finish off its target.
        EXPECT_NEAR(y.Evaluate(0.0f), 0.0f, 1e-6f) << projectile->GetGameObject().Name();
        EXPECT_NEAR(y.Evaluate(1.0f), 0.0f, 1e-6f) << projectile->GetGameObject().Name();
        EXPECT_GT(y.Evaluate(0.5f), 0.5f) << projectile->GetGameObject().Name();
    }
    // The returned zone isn't kept: its way back to the pool is covered by the loop over the
    // creator's children.
    creator.CreateDamageZone(Projectiles::DamageZoneType::PoisonGreenZone, engine::Vector3{20.0f, 0.0f, 0.0f}, 1.5f,
                             0.5f, nullptr);
    IndicationZones::IndicationZone* circle = creator.ShowIndicationZone(
        IndicationZones::IndicationZoneType::Circle, engine::Vector3{0.0f}, engine::Quat::Identity, 0.5f, 2.0f);
    IndicationZones::IndicationZone* cone = creator.ShowIndicationZone(
        IndicationZones::IndicationZoneType::Cone70Deg, engine::Vector3{0.0f}, engine::Quat::Identity, 0.5f, 2.0f);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(cone, nullptr);
    // Nothing has been stepped since the launches, so this one stretch covers all three flights,
    // the damage zone's life and the markers' charge.
    t.StepSeconds(3.0);
    // Fewer than three means a projectile never arrived, more means one reported its landing
    // twice.
    EXPECT_EQ(landed.size(), 3u);
    // One marker takes each way of hiding; the second of steps after them leaves time for the fade
    // that Hide starts.
    circle->Hide();
    cone->HideImmediate();
    t.StepSeconds(1.0);
    EXPECT_FALSE(circle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cone->GetGameObject().ActiveSelf());
    // Everything back in its pool: every item under the creator is switched off.
    for (int i = 0; i < creator.GetTransform().ChildCount(); ++i)
        EXPECT_FALSE(creator.GetTransform().GetChild(i)->GetGameObject().ActiveSelf())
            << creator.GetTransform().GetChild(i)->GetGameObject().Name();
    ExpectQuiet("a round of every kind");
}

TEST_F(CombatStuffContent, MarkersFadeWithADisplayerOnTheirOwnObjectSoThatAPlacedOneShowsAgain)
{
    for (const auto& entry : container->IndicationZonePrefabs())
    {
        // Placed on a character, as the boss's and the archer's are.
        engine::Scene& scene = *t->Scenes().ActiveScene();
        engine::GameObject& owner = scene.CreateGameObject("Owner");
        // No creator or pool stands behind this copy, so the test has to call Initialize itself
        // before the first Show.
        auto& zone = engine::Instantiate(*entry.Template, &owner.GetTransform());
        ASSERT_NE(zone.GetDisplayer(), nullptr) << entry._fancyName;
        // Addresses are compared, so a displayer on a child or on the owner fails even if it would
        // fade the same image.
        EXPECT_EQ(&zone.GetDisplayer()->GetGameObject(), &zone.GetGameObject()) << entry._fancyName;
        zone.Initialize();
        // The second round is the real check: it starts from the object that the first round's
        // hide switched off.
        for (int round = 0; round < 2; ++round)
        {
            zone.SetChargeTime(0.25f);
            zone.Show();
            EXPECT_TRUE(zone.GetGameObject().ActiveInHierarchy()) << entry._fancyName << " round " << round;
            // Twice the 0.25 s charge, so a fill that ran on with time would read 2 instead of
            // stopping at 1.
            t.StepSeconds(0.5);
            EXPECT_FLOAT_EQ(zone.Fill(), 1.0f);
            zone.Hide();
            t.StepSeconds(1.0);
            // ActiveSelf reads the marker's own switch, so the owner being inactive could not make
            // this pass.
            EXPECT_FALSE(zone.GetGameObject().ActiveSelf()) << entry._fancyName << " released by its hide";
        }
    }
    ExpectQuiet("markers");
}

TEST_F(CombatStuffContent, MarkerShapesComeFromTheirImages)
{
    for (const char* name : {"combat/zones/Circle", "combat/zones/Cone70Deg"})
    {
        auto sprite = engine::AssetDatabase::Current().Load<engine::Sprite>(name);
        engine::Texture2D* texture = sprite->GetTexture();
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_GE(texture->Width(), 64) << name;
        EXPECT_GE(texture->Height(), 64) << name;
        // Solid in the shape, clear in a top corner, outside both the disc and the cone.
        EXPECT_EQ(texture->GetPixel(texture->Width() / 2, texture->Height() / 4).a, 1.0f) << name;
        // Rows count upwards from the bottom: in a 64 by 64 image this is pixel (0, 63), while the
        // solid sample above is (32, 16), in the lower half.
        EXPECT_EQ(texture->GetPixel(0, texture->Height() - 1).a, 0.0f) << name;
        // The sprite must span its texture's full height: 64 pixels at 32 per unit would have to
        // give 2 world units.
        EXPECT_NEAR(sprite->WorldSize().y, sprite->GetTexture()->Height() / sprite->PixelsPerUnit(), 1e-5f);
    }
    ExpectQuiet("marker images");
}

} // namespace
