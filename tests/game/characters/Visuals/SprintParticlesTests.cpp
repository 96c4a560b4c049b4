/*
 * Checks the burst that the sprint component throws when a sprint starts. The tests raise the
 * movement's sprint events by hand, turn the body child, and read the particle system's state and
 * forward axis. A frame is stepped before the first event, so that the component is running when
 * it comes.
 */
#include "MovementDustFixture.h"
#include "engine/core/ConfigurationError.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "game/characters/Visuals/SprintParticles.h"

namespace QuorvaneTests::Dust
{
namespace
{
using Quorvane::Characters::Visual::SprintParticles;

class SprintParticlesTest : public MovementDustTest
{
protected:
    SprintParticlesTest()
    {
        sprint = &root->AddComponent<SprintParticles>();
        SetField(*sprint, "_directionMovement", engine::Ref<CharacterMovementBase>(*movement));
        SetField(*sprint, "_particles", engine::Ref<engine::ParticleSystem>(*particles));
        // The particle system starts out silent and empty, so when a test later finds it playing,
        // the sprint event is the cause.
        particles->SetPlayOnAwake(false);
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }

    SprintParticles* sprint = nullptr;
};
} // namespace

TEST_F(SprintParticlesTest, EachSprintStartThrowsABurstBackwardKeepingTheParticlesAlive)
{
    engine.Step(1);
    EXPECT_FALSE(particles->IsPlaying());
    // The body looks along +x, so a backward burst has to point the particle system along -x. The
    // small tolerance below absorbs the rounding of the rotations.
    body->SetRotation(engine::Quat::LookRotation(engine::Vector3{1.0f, 0.0f, 0.0f}));
    movement->SprintingStarted.Invoke(*movement);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_LT(engine::Vec::Distance(particles->GetTransform().Forward(), engine::Vector3{-1.0f, 0.0f, 0.0f}), 1e-5f);

    // Four particles are put in by hand so that there is something to lose: a restart that cleared
    // the system would drop the count below `alive`. No frame is stepped before the second count,
    // so none can die of age in between.
    particles->Emit(4);
    const int alive = particles->ParticleCount();
    ASSERT_GE(alive, 4);
    // Turned the other way, the next sprint throws its burst the other way.
    body->SetRotation(engine::Quat::LookRotation(engine::Vector3{0.0f, 0.0f, -1.0f}));
    movement->SprintingStarted.Invoke(*movement);
    EXPECT_GE(particles->ParticleCount(), alive);
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_LT(engine::Vec::Distance(particles->GetTransform().Forward(), engine::Vector3{0.0f, 0.0f, 1.0f}), 1e-5f);
}

TEST_F(SprintParticlesTest, TheEndOfASprintLeavesTheBurstAlone)
{
    engine.Step(1);
    movement->SprintingStarted.Invoke(*movement);
    // Raised with no frame in between, so an end that stopped the emission would cut the burst off
    // before it had shown.
    movement->SprintingEnded.Invoke(*movement);
    EXPECT_TRUE(particles->IsEmitting());
}

TEST_F(SprintParticlesTest, SprintParticlesWithoutTheirParticlesAreAConfigurationError)
{
    // Undoes the fixture's wiring of this one reference and leaves the movement in place, so the
    // error can only be about the particles.
    SetField(*sprint, "_particles", engine::Ref<engine::ParticleSystem>());
    EXPECT_THROW(engine.Step(1), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "SprintParticles 'Hero' has no _particles"));
}

} // namespace QuorvaneTests::Dust
