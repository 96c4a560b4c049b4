/*
 * Checks how turning and sloping motion bend a character's bones. For turns, a wanted angle is
 * shared along a chain of bones, each with its own clamp, and smoothed over time. For slopes, the
 * angle of the motion above the ground tilts the spine. The fixture puts the bones back to their
 * pose every frame, so a lean has to be applied afresh each time, and the tests let it settle
 * before they measure it.
 */
#include "BonesFixture.h"
#include "game/characters/Animation/BoneMovementRotation.h"
#include "game/characters/Animation/BoneRotation.h"
#include "game/characters/Animation/SpineRotation.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "tests/game/characters/support/DirectionMovementRig.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::BoneMovementRotation;
using Quorvane::Characters::BoneRotation;
using Quorvane::Characters::CharacterDirectionMovement;
using Quorvane::Characters::SpineRotation;

BoneRotation Bone(engine::Transform& bone, float minAngle, float maxAngle, float multiplier = 1.0f)
{
    BoneRotation rotation;
    SetField(rotation, "_boneToRotate", engine::Ref<engine::Transform>(&bone));
    SetField(rotation, "_minAngle", minAngle);
    SetField(rotation, "_maxAngle", maxAngle);
    SetField(rotation, "_angleDifferenceMultiplyer", multiplier);
    return rotation;
}

class BoneChainTest : public BonesFixture
{
protected:
    // A turn lean on a character with the steered movement (so it leans only when the test asks), fed `turn`
    // every frame.
    BoneMovementRotation& LeanEachFrame(std::vector<BoneRotation> bones, const float& turn)
    {
        // The bones are filled in after SetUp has already initialised the character, so each test
        // can choose its own chain.
        SetField(*lean, "_boneRotations", std::move(bones));
        auto& feeder = Scene().CreateGameObject("Feeder").AddComponent<EachFrame>();
        // The turn is captured by reference and read again every frame, so the variable passed in
        // must live as long as the engine is stepped. The tests pass named locals for this reason.
        feeder.action = [this, &turn] { lean->LeanChain(turn); };
        return *lean;
    }

    // The character has the steered movement and no direction movement, so the component stays
    // disabled and LeanChain runs only when the feeder calls it.
    void SetUp() override
    {
        made = MakeCharacter("Hero");
        lean = &AddOn<BoneMovementRotation>(made);
        Start(made);
    }

    Made made;
    BoneMovementRotation* lean = nullptr;
};

struct ChainCase
{
    const char* name;
    float turn;                        // turn still to make, degrees
    std::vector<float> limits;         // each bone's clamp, symmetric
    std::vector<float> expectedAngles; // what each bone leans by once settled
};

class ChainSharing : public BoneChainTest, public ::testing::WithParamInterface<ChainCase>
{
};

// The lean goes against the turn. For a turn of 50 with clamps 10, 20 and 100, the first bone
// takes -10, the second -20, and the third the remaining -20, far below its own clamp.
TEST_P(ChainSharing, TheFirstBonesTakeTheLeanUpToTheirClampsAndTheLaterOnesTheRest)
{
    const ChainCase& c = GetParam();
    std::vector<BoneRotation> bones;
    std::vector<engine::Transform*> transforms;
    for (std::size_t i = 0; i < c.limits.size(); ++i)
    {
        transforms.push_back(&PosedBone(*made.model, "Spine" + std::to_string(i)));
        bones.push_back(Bone(*transforms.back(), -c.limits[i], c.limits[i]));
    }
    const float turn = c.turn;
    BoneMovementRotation& chain = LeanEachFrame(std::move(bones), turn);
    // The lean is smoothed, so the angles are read only after 4 seconds, when they have settled.
    engine.StepSeconds(4.0);
    for (std::size_t i = 0; i < c.expectedAngles.size(); ++i)
    {
        EXPECT_NEAR(chain.BoneRotations()[i].CurrentAngle(), c.expectedAngles[i], 0.01f) << "bone " << i;
        // Leaning about the default vertical axis, on top of the pose.
        EXPECT_NEAR(AngleFromPose(*transforms[i]), std::abs(c.expectedAngles[i]), 0.05f) << "bone " << i;
    }
}

// In BeyondEveryClamp the chain can give only 10 + 20 + 30 = 60 of the 200 degrees, and the rest
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    Turns, ChainSharing,
    ::testing::Values(ChainCase{"SmallTurnAllOnTheFirst", 8.0f, {10.0f, 20.0f, 100.0f}, {-8.0f, 0.0f, 0.0f}},
                      ChainCase{"SharedOutToTheClamps", 50.0f, {10.0f, 20.0f, 100.0f}, {-10.0f, -20.0f, -20.0f}},
                      ChainCase{"OtherWay", -50.0f, {10.0f, 20.0f, 100.0f}, {10.0f, 20.0f, 20.0f}},
                      ChainCase{"BeyondEveryClamp", 200.0f, {10.0f, 20.0f, 30.0f}, {-10.0f, -20.0f, -30.0f}},
                      ChainCase{"NoTurn", 0.0f, {10.0f, 20.0f}, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoneChainTest, ABoneReachesItsScaledAngleSmoothlyAndLeansEachFrameOnTopOfThePose)
{
    engine::Transform& spine =
        PosedBone(*made.model, "Spine", engine::Vector3{0.0f}, engine::Quat::Euler(10.0f, 0.0f, 0.0f));
    // The multiplier scales the turn and the sign flips: -40 becomes 40 * 0.5 = 20. The clamp of
    // 100 is too wide to play a part.
    std::vector<BoneRotation> bones{Bone(spine, -100.0f, 100.0f, 0.5f)};
    const float turn = -40.0f;
    BoneMovementRotation& chain = LeanEachFrame(std::move(bones), turn);
    // Three frames are 0.15 s, so the bone must have started to move but still be short of its 20
    // degrees.
    engine.Step(3);
    const float early = chain.BoneRotations()[0].CurrentAngle();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 15.0f) << "smoothed over 0.3 s, not at once";
    engine.StepSeconds(4.0);
    EXPECT_NEAR(chain.BoneRotations()[0].CurrentAngle(), 20.0f, 0.01f);
    // The pose is written anew every frame and the lean added once on top, not piled up.
    const engine::Quaternion expected = engine::Quat::Euler(10.0f, 0.0f, 0.0f) * engine::Quat::Euler(0.0f, 20.0f, 0.0f);
    // The lean is multiplied on the right of the pose, so it turns about the bone's own, already
    // pitched axis. A lean that piled up would end far from 20 degrees.
    EXPECT_NEAR(engine::Quat::Angle(spine.LocalRotation(), expected), 0.0f, 0.05f);
}

// Enabling the logic must not switch the component on when there is no direction movement to read
// a turn from. The steered movement does not count as one.
TEST_F(BoneChainTest, ACharacterWithoutADirectionMovementGetsNoTurnLeanEvenWithItsLogicOn)
{
    EXPECT_FALSE(lean->Enabled()) << "after Initialize";
    lean->OnLogicEnabled();
    EXPECT_FALSE(lean->Enabled());
    lean->OnLogicDisabled();
    EXPECT_FALSE(lean->Enabled());
}

// Uses BonesFixture directly, since the SetUp of BoneChainTest would make a hero with the steered
// movement.
TEST_F(BonesFixture, TheHeroLeansWithHisDirectionMovementAndItsLogic)
{
    Made hero = MakeCharacter("Hero", false);
    CharacterDirectionMovement& direction =
        *QuorvaneTests::DirectionMovementRig::Fit(Scene(), *hero.character, movementData, movementData).movement;
    auto& lean = AddOn<BoneMovementRotation>(hero);
    engine::Transform& spine = PosedBone(*hero.model, "Spine");
    SetField(lean, "_boneRotations", std::vector<BoneRotation>{Bone(spine, -30.0f, 30.0f)});
    Start(hero);
    EXPECT_TRUE(lean.Enabled());
    lean.OnLogicDisabled();
    EXPECT_FALSE(lean.Enabled());
    lean.OnLogicEnabled();
    EXPECT_TRUE(lean.Enabled());
    // Sent nowhere, he has no turn to make: the spine keeps its pose.
    engine.Step(10);
    EXPECT_FLOAT_EQ(direction.TotalAngleDifference(), 0.0f);
    EXPECT_FLOAT_EQ(lean.BoneRotations()[0].CurrentAngle(), 0.0f);
    EXPECT_NEAR(AngleFromPose(spine), 0.0f, 0.01f);
}

struct SlopeCase
{
    const char* name;
    engine::Vector3 positionDelta;
    bool grounded;
    float expected;
};

class SlopeSign : public ::testing::TestWithParam<SlopeCase>
{
};

// The size of the angle comes from height against horizontal distance: 0.5 up over 2 sideways
// gives atan(0.25), about 14.036 degrees. It turns negative only when the motion goes down and the
// character is grounded, so the same fall in the air gives +45. With no horizontal motion the
// result is 0, not 90.
TEST_P(SlopeSign, TheSlopeIsTheAngleOfTheMotionAboveTheGroundNegativeDownhillOnTheGround)
{
    const SlopeCase& c = GetParam();
    EXPECT_NEAR(SpineRotation::SlopeAngle(c.positionDelta, c.grounded), c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, SlopeSign,
    ::testing::Values(SlopeCase{"StandingStill", engine::Vector3{0.0f}, true, 0.0f},
                      SlopeCase{"OnTheFlat", engine::Vector3{0.0f, 0.0f, 3.0f}, true, 0.0f},
                      SlopeCase{"Uphill", engine::Vector3{0.0f, 1.0f, 1.0f}, true, 45.0f},
                      SlopeCase{"DownhillOnTheGround", engine::Vector3{0.0f, -1.0f, 1.0f}, true, -45.0f},
                      SlopeCase{"FallingForward", engine::Vector3{0.0f, -1.0f, 1.0f}, false, 45.0f},
                      SlopeCase{"GentleSideways", engine::Vector3{2.0f, 0.5f, 0.0f}, true, 14.036f},
                      SlopeCase{"StraightDown", engine::Vector3{0.0f, -2.0f, 0.0f}, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonesFixture, WalkingDownAGroundedSlopeLeansTheSpineTheOtherWayFromWalkingUp)
{
    Made hero = MakeCharacter("Hero");
    auto& spineLean = AddOn<SpineRotation>(hero);
    engine::Transform& spine = PosedBone(*hero.model, "Spine");
    BoneRotation spineBone = Bone(spine, -30.0f, 30.0f);
    // The lean is moved from the default vertical axis to the x axis, so it pitches the spine and
    // shows up in the height of its forward vector.
    SetField(spineBone, "_resultRotationAxis", engine::Vector3{1.0f, 0.0f, 0.0f});
    SetField(spineLean, "_spineBoneRotation", spineBone);
    Start(hero);

    engine.StepSeconds(2.0);
    EXPECT_NEAR(AngleFromPose(spine), 0.0f, 0.01f) << "standing still";

    // One up for two ahead is a slope of atan(0.5), about 26.565 degrees, which stays within the
    // clamp of 30.
    movement->positionDelta = engine::Vector3{0.0f, 1.0f, 2.0f};
    engine.StepSeconds(3.0);
    const engine::Vector3 uphill = spine.Forward();
    movement->positionDelta = engine::Vector3{0.0f, -1.0f, 2.0f};
    // Long enough for the smoothed lean to swing through zero and settle on the other side.
    engine.StepSeconds(3.0);
    const engine::Vector3 downhill = spine.Forward();
    // This angle has no sign and could not tell uphill from downhill, so the forward vectors are
    // compared as well.
    EXPECT_NEAR(AngleFromPose(spine), 26.565f, 0.05f);
    EXPECT_LT(uphill.y * downhill.y, 0.0f) << "opposite ways";
    EXPECT_NEAR(uphill.y, -downhill.y, 0.001f) << "by the same angle";
}

} // namespace
} // namespace QuorvaneTests
