// The providers that make their character on the first request: one creation for any number of requests, a
// destroyed character made again, the warrior's start health and arrival effects, the craft-bench worker's AI.

#include "engine/core/ConfigurationError.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"
#include "game/level/Cutscenes/CharacterProviderPrefab.h"
#include "game/level/Cutscenes/CharacterProviderWarrior.h"
#include "tests/game/level/Cutscenes/CutsceneCharactersFixture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Cutscenes::CharacterProviderBase;
using Quorvane::Level::Cutscenes::CharacterProviderCraftBenchWorker;
using Quorvane::Level::Cutscenes::CharacterProviderPrefab;
using Quorvane::Level::Cutscenes::CharacterProviderWarrior;

class CharacterProvidersTest : public CutsceneCharactersFixture
{
protected:
    // The provider comes back as its base type, so a test that needs a field or method of one kind
    // casts it statically. That cast is valid just when it matches the kind asked for here.
    CharacterProviderBase& MakeProvider(const std::string& kind)
    {
        if (kind == "CharacterProviderPrefab")
        {
            auto& provider = Place<CharacterProviderPrefab>("Provider");
            SetField(provider, "_characterPrefab", Template("Characters/Worker"));
            return provider;
        }
        if (kind == "CharacterProviderCraftBenchWorker")
        {
            auto& provider = Place<CharacterProviderCraftBenchWorker>("Provider");
            SetField(provider, "_craftBenchWorkerPrefab", Template("Characters/Baker"));
            return provider;
        }
        // The fallback: a name that matches neither kind above gives a warrior's provider.
        auto& provider = Place<CharacterProviderWarrior>("Provider");
        SetField(provider, "_characterPrefab", Template("Combat/Fighter"));
        return provider;
    }
};

TEST_F(CharacterProvidersTest, EachKindMakesOneCharacterAtItsPlaceAndADestroyedOneAgain)
{
    struct Case
    {
        const char* kind;
        // Tells whether the character is made under the provider's object or stands apart from it,
        // as the warrior does.
        bool childOfProvider;
    };
    for (const Case& c : {Case{"CharacterProviderPrefab", true}, Case{"CharacterProviderCraftBenchWorker", true},
                          Case{"CharacterProviderWarrior", false}})
    {
        SCOPED_TRACE(c.kind);
        created.clear();
        CharacterProviderBase& provider = MakeProvider(c.kind);
        Character& first = provider.GetCharacter();
        EXPECT_EQ(&provider.GetCharacter(), &first);
        // Comparing the whole list checks both the count and that the creator reported the very
        // character the provider returned.
        ASSERT_EQ(created, (std::vector<Character*>{&first})) << "one creation for two requests";
        EXPECT_NEAR(first.Position().x, 3.0f, 0.01f);
        EXPECT_NEAR(first.Position().z, 4.0f, 0.01f);
        EXPECT_EQ(first.GetTransform().Parent() == &provider.GetTransform(), c.childOfProvider);

        engine::Object::Destroy(first.GetGameObject());
        // The frame lets the destruction take effect, so that the next request finds the first
        // character gone.
        t.Step();
        Character& again = provider.GetCharacter();
        // The first entry now points to a destroyed character, so just the size is read.
        EXPECT_EQ(created.size(), 2u) << "the destroyed one is made again";
        EXPECT_EQ(&provider.GetCharacter(), &again);
        engine::Object::Destroy(provider.GetGameObject());
        // The warrior is no child of his provider and would stay behind if the provider alone were
        // destroyed.
        engine::Object::Destroy(again.GetGameObject());
        t.Step();
    }
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(CharacterProvidersTest, AWarriorTakesTheAskedStartHealthOnlyWhenAskedAndAboveZero)
{
    struct Case
    {
        bool changeHealth;
        int amount;
        int expected;
    };
    // Read from the template itself, as the expected value for the two cases that must not change
    // it: the switch off with 150, and the switch on with 0.
    const int templateHealth = Template("Combat/Fighter")->Health().FullHealth();
    for (const Case& c : {Case{false, 150, templateHealth}, Case{true, 0, templateHealth}, Case{true, 150, 150}})
    {
        SCOPED_TRACE(std::to_string(c.changeHealth) + " " + std::to_string(c.amount));
        auto& provider = static_cast<CharacterProviderWarrior&>(MakeProvider("CharacterProviderWarrior"));
        // Both fields are set before the first GetCharacter, because that request makes the
        // warrior and settles his start health.
        SetField(provider, "_changeHealth", c.changeHealth);
        SetField(provider, "_healthAmount", c.amount);
        EXPECT_EQ(provider.GetCharacter().Health().FullHealth(), c.expected);
    }
}

TEST_F(CharacterProvidersTest, AWarriorsArrivalPlaysItsParticlesAtTheirPlaceBesideTheProvider)
{
    auto& provider = static_cast<CharacterProviderWarrior&>(MakeProvider("CharacterProviderWarrior"));
    // No particles type has been set yet, so this arrival shows what the default does.
    provider.TestSpawn();
    EXPECT_TRUE(particles->played.empty()) << "None plays nothing";

    auto& withParticles = static_cast<CharacterProviderWarrior&>(MakeProvider("CharacterProviderWarrior"));
    SetField(withParticles, "_spawnParticles", Quorvane::VFX::ParticlesType::SmokePoofGround);
    // The offset is local to the provider. It stands at (3, 0, 4) with a quarter turn about y,
    // which takes local +z to world +x, so (0, 0, 2) lands at (3 + 2, 0, 4) = (5, 0, 4).
    SetField(withParticles, "_localParticlesTransform",
             Quorvane::LocalTransformData(engine::Vector3{0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(withParticles.HasParticles());
    withParticles.TestSpawn();
    ASSERT_EQ(particles->played.size(), 1u);
    EXPECT_EQ(particles->played[0].type, Quorvane::VFX::ParticlesType::SmokePoofGround);
    EXPECT_LT(glm::length(particles->played[0].position - engine::Vector3{5.0f, 0.0f, 4.0f}), 0.01f)
        << "two units along the provider's forward (+x)";
}

TEST_F(CharacterProvidersTest, ACraftBenchWorkersAIIsOffUnlessToldOtherwise)
{
    for (const bool disable : {true, false})
    {
        SCOPED_TRACE(disable);
        auto& provider =
            static_cast<CharacterProviderCraftBenchWorker&>(MakeProvider("CharacterProviderCraftBenchWorker"));
        // Has to be set before GetCharacter, since the switch acts when the worker is made.
        SetField(provider, "_disableAiOnSpawn", disable);
        Quorvane::Characters::CharacterAI* ai = provider.GetCharacter().GetCharacterAI();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->Enabled(), !disable);
    }
}

TEST_F(CharacterProvidersTest, AProviderWithoutTemplateIsAContentErrorNamingIt)
{
    // Placed directly, because MakeProvider would fill in the template. The provider can be added
    // without one; the error comes with the first request.
    auto& provider = Place<CharacterProviderPrefab>("Villager");
    EXPECT_THROW(provider.GetCharacter(), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "CharacterProviderPrefab 'Villager' has no character template"))
        << t.DumpLogs();
    EXPECT_TRUE(created.empty());
}

} // namespace
} // namespace QuorvaneTests
