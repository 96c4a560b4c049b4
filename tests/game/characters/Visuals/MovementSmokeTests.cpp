/*
 * Checks how the smoke component drives a particle system from a movement. The fixture adds the
 * component to the hero's root and wires its two references; a test then sets the movement's
 * fields, steps the engine and reads the result off the particle system. A table of cases covers
 * rate and start size by speed, and single tests cover the logic switch, allocations and an absent
 * reference.
 */
#include "MovementDustFixture.h"
#include "engine/core/ConfigurationError.h"
#include "engine/render/ParticleValues.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Visuals/MovementSmoke.h"

#include <ostream>
#include <string>

namespace QuorvaneTests::Dust
{
namespace
{
using Quorvane::Characters::Visual::MovementSmoke;

class MovementSmokeTest : public MovementDustTest
{
protected:
    MovementSmokeTest()
    {
        smoke = &root->AddComponent<MovementSmoke>();
        // Both references have to be in place before the first step, which throws when the
        // movement is absent.
        SetField(*smoke, "_particles", engine::Ref<engine::ParticleSystem>(*particles));
        SetField(*smoke, "_movement", engine::Ref<CharacterMovementBase>(*movement));
    }

    MovementSmoke* smoke = nullptr;
};
} // namespace

struct SmokeCase
{
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    float directionLength;
    float acceleration;
    bool sprinting;
    float rate;
    float smallest;
    float largest;
};

// GoogleTest finds this operator by argument-dependent lookup, because it sits in the namespace of
// SmokeCase, and prints a failing row by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const SmokeCase& c)
{
    return out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class MovementSmokeSpeedTest : public MovementSmokeTest, public ::testing::WithParamInterface<SmokeCase>
{
};

// Emission per unit walked goes from 0.1 standing to 0.5 at full speed, twice that sprinting; the start size is
// picked from 0.1..0.3 standing up to 0.3..1 at full speed. Speed is the direction's length times the ramp,
// clamped to 0..1.
TEST_P(MovementSmokeSpeedTest, EmissionAndStartSizeFollowTheSpeedAfterTheFrame)
{
    const SmokeCase& c = GetParam();
    movement->direction = engine::Vector3{0.0f, 0.0f, c.directionLength};
    movement->acceleration = c.acceleration;
    movement->sprinting = c.sprinting;
    engine.Step(1);
    EXPECT_FLOAT_EQ(particles->RateOverDistance().Evaluate(0.0f, 0.0f), c.rate);
    EXPECT_EQ(particles->StartSize().mode, engine::ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(particles->StartSize().constantMin, c.smallest);
    EXPECT_FLOAT_EQ(particles->StartSize().constantMax, c.largest);
}

// HalfStickSprinting, traced: the speed is 0.5 * 1 = 0.5, the rate 0.1 + 0.4 * 0.5 = 0.3, doubled
// to 0.6, and the sizes 0.1 + 0.2 * 0.5 = 0.2 and 0.3 + 0.7 * 0.5 = 0.65. LongDirectionClamped
// would reach a rate of 0.9 without the clamp, but stops at 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, MovementSmokeSpeedTest,
                         ::testing::Values(SmokeCase{"Standing", 0.0f, 1.0f, false, 0.1f, 0.1f, 0.3f},
                                           SmokeCase{"FullSpeed", 1.0f, 1.0f, false, 0.5f, 0.3f, 1.0f},
                                           SmokeCase{"Sprinting", 1.0f, 1.0f, true, 1.0f, 0.3f, 1.0f},
                                           SmokeCase{"HalfWayUpTheRamp", 1.0f, 0.5f, false, 0.3f, 0.2f, 0.65f},
                                           SmokeCase{"HalfStickSprinting", 0.5f, 1.0f, true, 0.6f, 0.2f, 0.65f},
                                           SmokeCase{"NoRampYet", 1.0f, 0.0f, false, 0.1f, 0.1f, 0.3f},
                                           SmokeCase{"LongDirectionClamped", 2.0f, 1.0f, false, 0.5f, 0.3f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementSmokeTest, TheDustPlaysWhileTheMovementsLogicIsOn)
{
    // A frame runs first, so that the component has started before the logic is switched.
    engine.Step(1);
    movement->DisableLogic();
    EXPECT_FALSE(particles->IsEmitting());
    movement->EnableLogic();
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(MovementSmokeTest, ASteadyFrameAllocatesNothing)
{
    movement->direction = engine::Vector3{0.0f, 0.0f, 0.7f};
    movement->acceleration = 1.0f;
    // Five frames of warm-up let one-time allocations happen before the counter exists. The
    // direction and ramp are not zero, so the thirty counted frames are those of a walking hero.
    engine.Step(5);
    engine::testing::AllocationCounter counter;
    engine.Step(30);
    EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(MovementSmokeTest, SmokeWithoutItsMovementIsAConfigurationError)
{
    // An empty reference replaces the one the fixture set. The step has to throw and also log the
    // name of the object, so that the faulty setup can be found in a scene.
    SetField(*smoke, "_movement", engine::Ref<CharacterMovementBase>());
    EXPECT_THROW(engine.Step(1), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "MovementSmoke 'Hero' has no _movement"));
}

} // namespace QuorvaneTests::Dust
