/*
 * Checks that GlobalInstancedParticlesPlayer makes a fixed ring of copies of a particle template,
 * plays them in turn and tints them without lasting effect. The fixture builds a smoke template of
 * three systems and a data list asking for two copies, but leaves Initialize to each test, so a
 * test can still change the list first. After that, tests play by type and inspect the copies
 * found under the player's transform. The last test takes the longer path, from a placed
 * InstancedParticleSystem through LevelServices to the same player.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/core/VFX/InstancedParticleSystem.h"
#include "game/core/VFX/StaticGameParticlesData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Quorvane::Core;
using namespace Quorvane::VFX;
using engine::Color;
using engine::MinMaxGradient;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;
using QuorvaneTests::SetField;

namespace
{

const engine::Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

// A smoke puff of three systems: the main one of one colour, a child of two colours and a child with a gradient.
class InstancedParticlesTest : public ::testing::Test
{
protected:
    InstancedParticlesTest()
    {
        CoreRegistration::RegisterComponents(t->Components());
        engine::RegisterRenderComponents(t->Components());
        t->Scenes().RegisterScene("Particles", [](engine::Scene&) {});
        t.LoadScene("Particles");

        engine::Scene& scene = *t->Scenes().ActiveScene();
        engine::GameObject& smoke = scene.CreateGameObject("Smoke");
        // The order in which the systems are added matters: the colour checks address them by
        // index, with 0 for the main smoke, 1 for the two-colour sparks and 2 for the gradient
        // glow.
        smokeTemplate = &AddSystem(smoke, MinMaxGradient(Color(0.5f, 0.5f, 0.5f, 1.0f)));
        AddSystem(scene.CreateGameObject("Sparks", &smoke.GetTransform()),
                  MinMaxGradient(Color(1.0f, 1.0f, 0.0f, 1.0f), Color(0.0f, 1.0f, 1.0f, 1.0f)));
        gradient.SetKeys({{Color(0.2f, 0.4f, 0.6f, 1.0f), 0.0f}, {Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f}},
                         {{1.0f, 0.0f}, {1.0f, 1.0f}});
        AddSystem(scene.CreateGameObject("Glow", &smoke.GetTransform()), MinMaxGradient(gradient));

        // One type with two copies is the smallest ring in which both moving on to the next copy
        // and wrapping round can be seen.
        data.AllParticlesData().push_back({ParticlesType::SimpleSmokePoof, Ref<ParticleSystem>(*smokeTemplate), 2});

        playerObject = &scene.CreateGameObject("Particles Player");
        player = &playerObject->AddComponent<GlobalInstancedParticlesPlayer>();
        // The player refers to the fixture's own list, which is why an entry added to data before
        // Initialize is seen by it.
        SetField(*player, "_allGameParticles", Ref<StaticGameParticlesData>(data));
    }

    static ParticleSystem& AddSystem(engine::GameObject& object, const MinMaxGradient& startColor)
    {
        auto& system = object.AddComponent<ParticleSystem>();
        // With playing on awake left on, IsPlaying could be true without any call to the player,
        // and the checks for copies that stay idle would mean nothing.
        system.SetPlayOnAwake(false);
        system.SetStartColor(startColor);
        return system;
    }

    // The copies under the player, in creation order.
    std::vector<ParticleSystem*> Copies() const
    {
        std::vector<ParticleSystem*> copies;
        // A child without a particle system would give a null entry; the initialisation test
        // checks for that before it uses the pointers.
        for (engine::Transform* child : playerObject->GetTransform().Children())
            copies.push_back(child->GetGameObject().GetComponent<ParticleSystem>());
        return copies;
    }

    // Includes the copy's own system as the first element, followed by those of its children,
    // which makes three for the smoke.
    static std::vector<ParticleSystem*> SystemsOf(ParticleSystem& copy)
    {
        std::vector<ParticleSystem*> systems;
        copy.GetComponentsInChildren<ParticleSystem>(systems, true);
        return systems;
    }

    // Tints are float products, so the channels are compared with a small tolerance instead of
    // exactly.
    static void ExpectColor(const Color& actual, const Color& expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 1e-6f);
        EXPECT_NEAR(actual.g, expected.g, 1e-6f);
        EXPECT_NEAR(actual.b, expected.b, 1e-6f);
        EXPECT_NEAR(actual.a, expected.a, 1e-6f);
    }

    // Every system of a copy shows the template's own start colours.
    void ExpectTemplateColors(ParticleSystem& copy)
    {
        const std::vector<ParticleSystem*> systems = SystemsOf(copy);
        // A fatal check, because the lines below index up to 2; it ends this helper only, and the
        // calling test goes on.
        ASSERT_EQ(systems.size(), 3u);
        // A single-colour start keeps its value in colorMax, while the two-colour start uses
        // colorMin and colorMax.
        ExpectColor(systems[0]->StartColor().colorMax, Color(0.5f, 0.5f, 0.5f, 1.0f));
        ExpectColor(systems[1]->StartColor().colorMin, Color(1.0f, 1.0f, 0.0f, 1.0f));
        ExpectColor(systems[1]->StartColor().colorMax, Color(0.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_EQ(systems[2]->StartColor().mode, engine::ParticleSystemGradientMode::Gradient);
        ExpectColor(systems[2]->StartColor().gradientMax.Evaluate(0.0f), Color(0.2f, 0.4f, 0.6f, 1.0f));
    }

    engine::testing::TestEngine t;
    engine::Gradient gradient;
    StaticGameParticlesData data;
    ParticleSystem* smokeTemplate = nullptr;
    engine::GameObject* playerObject = nullptr;
    GlobalInstancedParticlesPlayer* player = nullptr;
};

TEST_F(InstancedParticlesTest, InitializeMakesTheListedNumberOfCopiesUnderThePlayer)
{
    player->Initialize();
    const std::vector<ParticleSystem*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    for (ParticleSystem* copy : copies)
    {
        ASSERT_NE(copy, nullptr);
        // The template itself must not be part of the ring, or playing would move and tint the
        // source of the copies.
        EXPECT_NE(copy, smokeTemplate);
        EXPECT_EQ(SystemsOf(*copy).size(), 3u);
        EXPECT_FALSE(copy->IsPlaying());
    }
}

TEST_F(InstancedParticlesTest, ThreePlaysOfARingOfTwoUseTheFirstCopyAgain)
{
    player->Initialize();
    const std::vector<ParticleSystem*> copies = Copies();
    // Position and scale differ in each play, so the values found on a copy tell which play used
    // it last.
    player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(1, 0, 0), Identity, Vector3(1.0f));
    player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(2, 0, 0), Identity, Vector3(2.0f));
    EXPECT_TRUE(copies[0]->IsPlaying());
    EXPECT_TRUE(copies[1]->IsPlaying());
    // With two copies the third play wraps round: plays 1, 2 and 3 go to copies 0, 1 and 0,
    // although copy 0 is still playing. Copy 1 must keep the position of the second play.
    player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(3, 0, 0), Identity, Vector3(3.0f));

    EXPECT_EQ(copies[0]->GetTransform().Position(), Vector3(3, 0, 0)) << "the third play takes over the first copy";
    EXPECT_EQ(copies[0]->GetTransform().LocalScale(), Vector3(3.0f));
    EXPECT_EQ(copies[1]->GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_TRUE(copies[0]->IsPlaying());
    EXPECT_TRUE(SystemsOf(*copies[0])[1]->IsPlaying()) << "the children play along";
}

TEST_F(InstancedParticlesTest, NonePlaysNothingAndConsumesNoCopy)
{
    player->Initialize();
    const std::vector<ParticleSystem*> copies = Copies();
    player->PlayParticles(ParticlesType::None, Vector3(9, 0, 0), Identity, Vector3(1.0f));
    // Both ways of playing are tried, as either could move the ring on by mistake; the next real
    // play would then start on the second copy.
    player->PlayParticlesColored(ParticlesType::None, Vector3(9, 0, 0), Identity, Vector3(1.0f), Color::Red());
    EXPECT_FALSE(copies[0]->IsPlaying());
    EXPECT_FALSE(copies[1]->IsPlaying());

    player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(1, 0, 0), Identity, Vector3(1.0f));
    EXPECT_TRUE(copies[0]->IsPlaying()) << "the first real play still gets the first copy";
    EXPECT_FALSE(copies[1]->IsPlaying());
    // None is a valid choice that means no effect, so unlike a type missing from the list it logs
    // no error.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(InstancedParticlesTest, ATintMultipliesSingleAndTwoColourStartsAndLeavesGradients)
{
    player->Initialize();
    ParticleSystem& copy = *Copies()[0];
    // Three different factors make a mix-up of channels visible, and the zero shows that a channel
    // can be removed entirely.
    const Color tint(1.0f, 0.5f, 0.0f, 1.0f);
    player->PlayParticlesColored(ParticlesType::SimpleSmokePoof, Vector3(0.0f), Identity, Vector3(1.0f), tint);

    const std::vector<ParticleSystem*> systems = SystemsOf(copy);
    // The product is taken channel by channel: grey 0.5, 0.5, 0.5 times 1, 0.5, 0 gives 0.5, 0.25,
    // 0. In the same way yellow becomes 1, 0.5, 0 and cyan becomes 0, 0.5, 0, while the gradient
    // keeps its first key.
    ExpectColor(systems[0]->StartColor().colorMax, Color(0.5f, 0.25f, 0.0f, 1.0f));
    ExpectColor(systems[1]->StartColor().colorMin, Color(1.0f, 0.5f, 0.0f, 1.0f));
    ExpectColor(systems[1]->StartColor().colorMax, Color(0.0f, 0.5f, 0.0f, 1.0f));
    ExpectColor(systems[2]->StartColor().gradientMax.Evaluate(0.0f), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

// The tint of one play never carries over: each play starts from the colours recorded from the template.
TEST_F(InstancedParticlesTest, TintAndUntintRestoreTheTemplateColours)
{
    player->Initialize();
    ParticleSystem& copy = *Copies()[0];
    // Plays twice so that the ring of two comes back to its start: the first play lands on copy 0
    // and the second uses up copy 1. This holds only while an even number of plays has gone
    // before, so a single extra play in between would shift later calls to the wrong copy.
    auto playOnFirstCopy = [&](const Color* tint)
    {
        if (tint)
            player->PlayParticlesColored(ParticlesType::SimpleSmokePoof, Vector3(0.0f), Identity, Vector3(1.0f), *tint);
        else
            player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(0.0f), Identity, Vector3(1.0f));
        player->PlayParticles(ParticlesType::SimpleSmokePoof, Vector3(0.0f), Identity, Vector3(1.0f)); // the other copy
    };

    const Color half(0.5f, 0.5f, 0.5f, 1.0f);
    playOnFirstCopy(&half);
    // Repeating the tint is the point: 0.5 times 0.5 gives 0.25 each time, whereas tinting the
    // already tinted colour would give 0.125.
    playOnFirstCopy(&half);
    // A second tint multiplies the template's colour, not the tinted one.
    ExpectColor(SystemsOf(copy)[0]->StartColor().colorMax, Color(0.25f, 0.25f, 0.25f, 1.0f));

    // A play without a tint must also reset the copy, which still holds the halved colours of the
    // play before.
    playOnFirstCopy(nullptr);
    ExpectTemplateColors(copy);

    // The default colour has to act as a neutral factor. Red comes first because it wipes out
    // green and blue, which multiplying by white could not bring back from the tinted values.
    const Color white = GlobalInstancedParticlesPlayer::DEFAULT_COLOR;
    const Color red = Color::Red();
    playOnFirstCopy(&red);
    playOnFirstCopy(&white);
    ExpectTemplateColors(copy);
}

TEST_F(InstancedParticlesTest, AnUnlistedTypeLogsAnErrorAndPlaysNothing)
{
    player->Initialize();
    // HealBig is not in the data list. The call is expected to log and return without throwing, so
    // one missing effect does not interrupt the caller.
    player->PlayParticles(ParticlesType::HealBig, Vector3(0.0f), Identity, Vector3(1.0f));
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error,
                         "GlobalInstancedParticlesPlayer 'Particles Player' has no particles of type HealBig"));
    EXPECT_FALSE(Copies()[0]->IsPlaying());
}

TEST_F(InstancedParticlesTest, ATypeListedTwiceIsAConfigurationError)
{
    // The entry is added before Initialize, where the list is checked. A duplicate type throws as
    // well as logs, in contrast to playing an unlisted one.
    data.AllParticlesData().push_back({ParticlesType::SimpleSmokePoof, Ref<ParticleSystem>(*smokeTemplate), 1});
    EXPECT_THROW(player->Initialize(), std::logic_error);
    EXPECT_TRUE(
        t.HasLog(engine::LogLevel::Error,
                 "GlobalInstancedParticlesPlayer 'Particles Player' lists the particles type SimpleSmokePoof twice"));
}

TEST_F(InstancedParticlesTest, AnInstancedParticleSystemPlaysThroughTheLevelServicesAtItsPose)
{
    player->Initialize();
    auto& level = t->Scenes().ActiveScene()->CreateGameObject("Level").AddComponent<LevelServices>();
    level.Initialize();
    // The placed system is given no player directly; binding it under the interface here is what
    // lets it be found through the level's services.
    level.BindAs<GlobalInstancedParticlesPlayer, IInstancedParticlesPlayer>(*player);

    engine::GameObject& spot = t->Scenes().ActiveScene()->CreateGameObject("Chimney");
    spot.GetTransform().SetPosition(Vector3(4, 5, 6));
    auto& placed = spot.AddComponent<InstancedParticleSystem>();
    // The type and the tint belong to the placed component, while the position comes from its
    // object's transform.
    SetField(placed, "_particlesType", ParticlesType::SimpleSmokePoof);
    SetField(placed, "_color", Color::Blue());
    InstancedParticleSystem::PlayMultiple({Ref<InstancedParticleSystem>(placed)});

    // Nothing has been played before, so the ring hands out its first copy.
    ParticleSystem& copy = *Copies()[0];
    EXPECT_TRUE(copy.IsPlaying());
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(4, 5, 6));
    // The component's colour arrives as a tint: grey 0.5 times blue leaves 0, 0, 0.5.
    ExpectColor(copy.StartColor().colorMax, Color(0.0f, 0.0f, 0.5f, 1.0f));
}

} // namespace
