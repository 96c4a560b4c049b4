// Log lines at their levels, and particles played at the interaction's pose.

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Interactions/MessageInteraction.h"
#include "game/level/Interactions/PlayInstancedParticlesInteraction.h"
#include "tests/game/level/Interactions/InteractionsFixture.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::MessageInteraction;
using Quorvane::Interactions::PlayInstancedParticlesInteraction;
using Quorvane::VFX::ParticlesType;

// One command id with the level and text it must log.
struct MessageCase
{
    int id;
    engine::LogLevel level;
    const char* text;
};

class MessageInteractionTest : public InteractionsTest, public ::testing::WithParamInterface<MessageCase>
{
};

// A parameter is supplied in each case, so the ids that expect a default text also show that they
// ignore it. The three defaults differ, so a level that took another's text would fail.
TEST_P(MessageInteractionTest, LogsAtItsLevelWithTheInteractionAsContext)
{
    const MessageCase& c = GetParam();
    auto& messages = Scene().CreateGameObject("Tracer").AddComponent<MessageInteraction>();
    SetField(messages, "_defaultMessage", std::string("default message"));
    SetField(messages, "_defaultWarningMessage", std::string("default warning"));
    SetField(messages, "_defaultErrorMessage", std::string("default error"));
    std::vector<ActivationParameterData> parameters(1);
    parameters[0].StringValue = "given";
    messages.ActivateInteraction(c.id, parameters);
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(engine.Logs().Entries().size(), 1u);
    const engine::LogEntry& entry = engine.Logs().Entries()[0];
    EXPECT_EQ(entry.level, c.level);
    EXPECT_EQ(entry.message, c.text);
    EXPECT_EQ(entry.contextName, "Tracer");
}

INSTANTIATE_TEST_SUITE_P(Interactions, MessageInteractionTest,
                         ::testing::Values(MessageCase{1424, engine::LogLevel::Message, "given"},
                                           MessageCase{1212, engine::LogLevel::Warning, "given"},
                                           MessageCase{1111, engine::LogLevel::Error, "given"},
                                           MessageCase{1, engine::LogLevel::Message, "default message"},
                                           MessageCase{2, engine::LogLevel::Warning, "default warning"},
                                           MessageCase{3, engine::LogLevel::Error, "default error"}));

// The missing parameter is reported as an error and the warning is still logged, with empty text.
// The unknown id 7 adds nothing to either level, as both lists hold exactly one line.
TEST_F(InteractionsTest, AGivenMessageWithoutItsParameterLogsTheMissingIndexThenAnEmptyLine)
{
    auto& messages = Scene().CreateGameObject("Tracer").AddComponent<MessageInteraction>();
    messages.ActivateInteraction(MessageInteraction::LOG_WARNING_ID, {});
    messages.ActivateInteraction(7, {});
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Get Parameter Out Of Range. Index 0, Sender Tracer!"}));
    EXPECT_EQ(engine.Messages(engine::LogLevel::Warning), (std::vector<std::string>{""}));
}

// Takes the place of the particles service and keeps what it is asked to play. Just the overload
// with a separate position, rotation and scale is recorded in full; the other three are merely
// counted, so a test can tell that the interaction used the expected form.
class RecordingParticlesPlayer final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    struct Played
    {
        ParticlesType type;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };

    void PlayParticles(ParticlesType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale) override
    {
        played.push_back({type, position, rotation, scale});
    }
    void PlayParticles(ParticlesType, const Quorvane::LocalTransformData::WorldData&) override { ++otherForms; }
    void PlayParticlesColored(ParticlesType, const engine::Vector3&, const engine::Quaternion&, const engine::Vector3&,
                              const engine::Color&) override
    {
        ++otherForms;
    }
    void PlayParticlesColored(ParticlesType, const Quorvane::LocalTransformData::WorldData&,
                              const engine::Color&) override
    {
        ++otherForms;
    }

    std::vector<Played> played;
    // Calls that came through an overload other than the recorded one; expected to stay 0.
    int otherForms = 0;
};

class ParticlesInteractionTest : public InteractionsTest
{
protected:
    // Builds the service first and the interaction last, so the player is already bound when a
    // test activates the sparks.
    ParticlesInteractionTest()
    {
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        particles = &Scene().CreateGameObject("Particles").AddComponent<RecordingParticlesPlayer>();
        // Bound under the interface type, while the fixture keeps the concrete type to read what
        // was recorded.
        level.BindAs<RecordingParticlesPlayer, Quorvane::VFX::IInstancedParticlesPlayer>(*particles);

        // A scaled, turned parent, so that the pose played is the world one.
        engine::GameObject& stand = Scene().CreateGameObject("Stand");
        stand.GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 2.0f});
        stand.GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
        stand.GetTransform().SetLocalScale(engine::Vector3{2.0f});
        engine::GameObject& torch = Scene().CreateGameObject("Torch", &stand.GetTransform());
        torch.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 1.0f, 1.0f});
        torch.GetTransform().SetLocalScale(engine::Vector3{0.5f, 1.0f, 1.5f});
        sparks = &torch.AddComponent<PlayInstancedParticlesInteraction>();
        SetField(*sparks, "_particleType", ParticlesType::AirPoof);
    }

    // Both pointers are borrowed from components living on scene objects, so they hold only while
    // those objects do.
    RecordingParticlesPlayer* particles = nullptr;
    PlayInstancedParticlesInteraction* sparks = nullptr;
};

// The torch's local offset (0, 1, 1) is doubled by the stand to (0, 2, 2), turned a quarter about
// y to (2, 2, 0), then moved by (1, 0, 2) to reach (3, 2, 2). The scales multiply per axis: 2
// times 0.5 gives 1 on x, and 2 times 1.5 gives 3 on z.
TEST_F(ParticlesInteractionTest, PlaysItsEffectAtTheWorldPoseAndAccumulatedScale)
{
    sparks->ActivateInteraction(PlayInstancedParticlesInteraction::PLAY_DEFAULT_PARTICLES_ID, {});
    ASSERT_EQ(particles->played.size(), 1u);
    const RecordingParticlesPlayer::Played& played = particles->played[0];
    EXPECT_EQ(played.type, ParticlesType::AirPoof);
    const engine::Transform& torch = sparks->GetTransform();
    EXPECT_NEAR(played.position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(played.position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(played.position.z, 2.0f, 1e-4f);
    // A quaternion and its negation are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(played.rotation, torch.Rotation())), 1.0f, 1e-5f);
    EXPECT_NEAR(played.scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(played.scale.z, 3.0f, 1e-4f);
    EXPECT_EQ(particles->otherForms, 0);
    sparks->ActivateInteraction(2, {});
    EXPECT_EQ(particles->played.size(), 1u) << "an unknown id plays nothing";
}

// The stand is switched off, not the torch, so the interaction must heed activity inherited from
// its parents and not just its own flag. With the flag set the same command plays while the stand
// is still off. The refusal is silent: no error is logged.
TEST_F(ParticlesInteractionTest, AnInactiveObjectPlaysNothingUnlessItIgnoresItsActivity)
{
    sparks->GetTransform().Parent()->GetGameObject().SetActive(false);
    sparks->ActivateInteraction(PlayInstancedParticlesInteraction::PLAY_DEFAULT_PARTICLES_ID, {});
    EXPECT_TRUE(particles->played.empty());
    SetField(*sparks, "_ignoreGameObjectActive", true);
    sparks->ActivateInteraction(PlayInstancedParticlesInteraction::PLAY_DEFAULT_PARTICLES_ID, {});
    EXPECT_EQ(particles->played.size(), 1u);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace QuorvaneTests
