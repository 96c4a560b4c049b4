// A plant leans away from the earliest character still in its trigger, straightens once nobody is there and
// stops its per-frame work only then, below its stop angle.

#include "engine/physics/SphereCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/level/Environment/Surroundings/BendingFoliage.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Environment/PropsFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Surroundings::BendingFoliage;

// A plant at (5, 0, 5) of 30° bend, its 1.5-unit sphere trigger and its bending stem in two children.
class BendingFoliageTest : public PropsTest
{
protected:
    // Away from the world's origin, so a direction taken from a character's world position instead
    // of its offset from the plant would be wrong: (6, 0, 5) is due east of the plant.
    static constexpr engine::Vector3 Origin{5.0f, 0.0f, 5.0f};

    BendingFoliageTest()
    {
        engine::GameObject& object = Scene().CreateGameObject("Plant");
        object.GetTransform().SetPosition(Origin);
        engine::GameObject& zone = Scene().CreateGameObject("Trigger", &object.GetTransform());
        sphere = &zone.AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // The plant reports this radius as its BendRadius, which the first test reads back.
        sphere->SetRadius(1.5f);
        trigger = &zone.AddComponent<Quorvane::Triggers::CharacterTrigger>();
        stem = &Scene().CreateGameObject("Stem", &object.GetTransform()).GetTransform();
        plant = &object.AddComponent<BendingFoliage>();
        // The three references are set before Initialize, which rejects a plant that lacks one of
        // them.
        SetField(*plant, "_trigger", engine::Ref<Quorvane::Triggers::CharacterTrigger>(*trigger));
        SetField(*plant, "_triggerCollider", engine::Ref<engine::SphereCollider>(*sphere));
        SetField(*plant, "_bendTarget", engine::Ref<engine::Transform>(*stem));
        plant->Initialize();
    }

    // The stem's local Euler angles, signed.
    engine::Vector3 Bend() const
    {
        engine::Vector3 euler = stem->LocalEulerAngles();
        // Turns an angle above 180 into its negative equal, 331 into -29, so that leans to
        // opposite sides differ in sign and can be compared with a small tolerance.
        for (float* angle : {&euler.x, &euler.y, &euler.z})
            if (*angle > 180.0f)
                *angle -= 360.0f;
        return euler;
    }

    engine::SphereCollider* sphere = nullptr;
    Quorvane::Triggers::CharacterTrigger* trigger = nullptr;
    engine::Transform* stem = nullptr;
    BendingFoliage* plant = nullptr;
};

TEST_F(BendingFoliageTest, IdleUntilSomebodyEnters)
{
    EXPECT_FLOAT_EQ(plant->BendRadius(), 1.5f);
    // The plant does no per-frame work until a character enters, so the five frames below must
    // leave its angle at 0.
    EXPECT_FALSE(plant->Enabled());
    engine.Step(5);
    EXPECT_FLOAT_EQ(plant->CurrentAngle(), 0.0f);
}

TEST_F(BendingFoliageTest, BendsAwayFromTheFirstEnteredAndTurnsToTheOtherWhenHeLeaves)
{
    // East of the plant: the stem leans west, a roll about z.
    Character& first = MakeCharacter("First", Origin + engine::Vector3{1.0f, 0.0f, 0.0f});
    // North of it: the stem leans south, a pitch about x.
    Character& second = MakeCharacter("Second", Origin + engine::Vector3{0.0f, 0.0f, 1.0f});
    Enter(*trigger, first);
    engine.Step();
    EXPECT_TRUE(plant->Enabled()) << "a small angle with somebody inside keeps it going";
    // Long enough for the lean to settle within the tolerances below: 30 less 1 gives 29.
    engine.StepSeconds(3.0);
    EXPECT_NEAR(plant->CurrentAngle(), 29.0f, 0.1f) << "the maximum less the direction's unit length";
    EXPECT_NEAR(plant->CurrentFacing().x, -1.0f, 1e-3f);
    // A positive roll about z tips the stem's top towards -x, which is west, away from the
    // character in the east.
    EXPECT_NEAR(Bend().z, 29.0f, 0.2f);
    EXPECT_NEAR(Bend().x, 0.0f, 0.2f);

    Enter(*trigger, second);
    engine.StepSeconds(2.0);
    // Two seconds with both inside change nothing: a later entry does not take over from the
    // earlier one.
    EXPECT_EQ(plant->EnteredCharacter(), &first);
    EXPECT_NEAR(Bend().z, 29.0f, 0.2f) << "still bent away from the earliest one";

    Exit(*trigger, first);
    // The second character takes over on the exit itself, before a frame is stepped; the stem then
    // needs time to turn.
    EXPECT_EQ(plant->EnteredCharacter(), &second);
    engine.StepSeconds(3.0);
    EXPECT_NEAR(plant->CurrentFacing().z, -1.0f, 1e-3f);
    // A negative pitch about x tips the top towards -z, which is south, while the roll of the
    // earlier lean has to fade to 0.
    EXPECT_NEAR(Bend().x, -29.0f, 0.2f);
    EXPECT_NEAR(Bend().z, 0.0f, 0.2f);
    EXPECT_TRUE(plant->Enabled());
}

TEST_F(BendingFoliageTest, StraightensAfterTheLastLeavesAndStopsOnlyBelowItsStopAngle)
{
    Character& wader = MakeCharacter("Wader", Origin + engine::Vector3{-0.5f, 0.0f, 0.5f});
    Enter(*trigger, wader);
    engine.StepSeconds(2.0);
    Exit(*trigger, wader);
    EXPECT_FALSE(plant->HasCharacterInside());
    int frames = 0;
    // The limit of 600 frames ends the loop if the plant does not stop, and the check after it
    // then fails instead of the test hanging.
    while (plant->Enabled() && frames < 600)
    {
        const float before = plant->CurrentAngle();
        engine.Step();
        ++frames;
        // Looked at after the step, so the frame that switches the plant off is left out: while it
        // still works its angle must be 1 or more, and the final angle is checked below 1 after
        // the loop.
        if (plant->Enabled())
        {
            EXPECT_GE(plant->CurrentAngle(), 1.0f) << "frame " << frames << " from " << before;
        }
    }
    EXPECT_FALSE(plant->Enabled());
    EXPECT_LT(plant->CurrentAngle(), 1.0f);
    EXPECT_GT(frames, 10) << "it straightens over time, not at once";
    // The wader stood diagonally to the plant, so the lean had a part about x as well as about z,
    // and x alone can show whether the stem still moves.
    const engine::Vector3 rest = Bend();
    engine.Step(5);
    EXPECT_EQ(Bend().x, rest.x) << "no more per-frame work";
}

TEST_F(BendingFoliageTest, AnEmptiedTriggerLetsThePlantStraighten)
{
    Character& first = MakeCharacter("First", Origin + engine::Vector3{1.0f, 0.0f, 0.0f});
    Character& second = MakeCharacter("Second", Origin + engine::Vector3{0.0f, 0.0f, 1.0f});
    Enter(*trigger, first);
    Enter(*trigger, second);
    engine.StepSeconds(1.0);
    // Empties the trigger without an Exit for either character. Both must be forgotten at once:
    // the second must not take the first one's place as it does after a normal exit.
    trigger->DisableLogic();
    EXPECT_FALSE(plant->HasCharacterInside());
    EXPECT_EQ(plant->EnteredCharacter(), nullptr);
    // Three seconds are enough for the stem to come upright and for the per-frame work to end.
    engine.StepSeconds(3.0);
    EXPECT_FALSE(plant->Enabled());
}

TEST_F(BendingFoliageTest, BendingFramesAllocateNothing)
{
    Character& wader = MakeCharacter("Wader", Origin + engine::Vector3{1.0f, 0.0f, 0.0f});
    Enter(*trigger, wader);
    // Three frames let the bending get going before the count. The wader stays inside, so the 60
    // measured frames are bending or holding ones, not straightening.
    engine.Step(3);
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { engine.Step(60); }), 0u);
}

TEST_F(BendingFoliageTest, AMissingTriggerSphereOrStemIsADesignerError)
{
    for (const char* field : {"_trigger", "_triggerCollider", "_bendTarget"})
    {
        engine::GameObject& object = Scene().CreateGameObject(std::string("Plant") + field);
        auto& other = object.AddComponent<BendingFoliage>();
        // All three references are filled first and then the one under test is emptied, so the
        // error can be due to that field alone.
        SetField(other, "_trigger", engine::Ref<Quorvane::Triggers::CharacterTrigger>(*trigger));
        SetField(other, "_triggerCollider", engine::Ref<engine::SphereCollider>(*sphere));
        SetField(other, "_bendTarget", engine::Ref<engine::Transform>(*stem));
        // The empty reference must have the field's own type, hence a branch for each of the
        // three.
        if (std::string(field) == "_trigger")
            SetField(other, field, engine::Ref<Quorvane::Triggers::CharacterTrigger>());
        else if (std::string(field) == "_triggerCollider")
            SetField(other, field, engine::Ref<engine::SphereCollider>());
        else
            SetField(other, field, engine::Ref<engine::Transform>());
        ExpectMisconfigured([&] { other.Initialize(); }, "BendingFoliage", field);
    }
}

} // namespace
} // namespace QuorvaneTests
