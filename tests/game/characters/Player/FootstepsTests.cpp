// Footsteps: a step each time the hero has walked more than the step distance on the ground, with the sound of
// the nearest surface under him.

#include "engine/physics/BoxCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/FootstepsPlayer.h"
#include "game/core/Audio/Sounds/SurfaceData.h"
#include "tests/game/characters/Player/PlayerFixture.h"
#include "tests/game/characters/support/NeutralMovement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::Character;
using Quorvane::Characters::FootstepsPlayer;
using Quorvane::Core::Sounds::GlobalSoundsContainer;
using Quorvane::Core::Sounds::SurfaceData;
using Quorvane::Core::Sounds::SurfaceSoundType;

namespace
{
// The ground check answers from a plain flag, so a test lifts the hero off the ground by writing
// one field.
class GroundedMovement final : public NeutralMovement
{
public:
    bool grounded = true;
    bool IsGrounded() const override { return grounded; }
};
} // namespace

class FootstepsTest : public PlayerFixture
{
protected:
    FootstepsTest()
    {
        // The recorder is bound before any hero exists. Each sound is named after its surface
        // type, and that name is what the tests read back from `played`.
        engine::GameObject& project = t->Scenes().PersistentScene().CreateGameObject("Audio");
        audio = &project.AddComponent<RecordingAudioPlayer>();
        engine::SerializableMap<SurfaceSoundType, GlobalSoundsContainer::SoundList> footsteps;
        for (const auto& [type, name] :
             std::vector<std::pair<SurfaceSoundType, std::string>>{{SurfaceSoundType::Ground, "ground"},
                                                                   {SurfaceSoundType::Stone, "stone"},
                                                                   {SurfaceSoundType::Grass, "grass"},
                                                                   {SurfaceSoundType::Wood, "wood"},
                                                                   {SurfaceSoundType::Water, "water"},
                                                                   {SurfaceSoundType::Sand, "sand"}})
            footsteps.Add(type, GlobalSoundsContainer::SoundList{
                                    engine::Ref<Quorvane::Core::Sounds::SoundData>(MakeSound(name))});
        SetField(audio->container, "_footsteps", footsteps);
        BindProjectService<Quorvane::Audio::IGlobalAudioPlayer>(*audio);
    }

    // A box whose top is at `top`, spanning z from `fromZ` to `toZ`, with a surface of `type`.
    void Surface(const std::string& name, SurfaceSoundType type, float top, float fromZ, float toZ,
                 bool trigger = false)
    {
        engine::GameObject& go = Scene().CreateGameObject(name);
        // The box is 0.1 thick, so its centre lies 0.05 under the wanted top: a top of 0.5 puts it
        // at 0.45.
        go.GetTransform().SetPosition(engine::Vector3{0.0f, top - 0.05f, (fromZ + toZ) / 2.0f});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3{10.0f, 0.1f, toZ - fromZ});
        box.SetIsTrigger(trigger);
        auto& surface = go.AddComponent<SurfaceData>();
        SetField(surface, "_soundType", type);
    }

    // The hero standing at `position` with his footsteps, started.
    void MakeHero(engine::Vector3 position, SurfaceSoundType defaultType = SurfaceSoundType::Ground)
    {
        engine::GameObject& root = Scene().CreateGameObject("Hero");
        root.GetTransform().SetPosition(position);
        hero = &root.AddComponent<Character>();
        movement = &root.AddComponent<GroundedMovement>();
        // The private references are filled by name: the movement before Construct and Initialize,
        // the footsteps' own fields before their first frame runs.
        SetField(*hero, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(*movement));
        hero->Construct({}, {}, {}, {});
        hero->Initialize();
        footsteps = &root.AddComponent<FootstepsPlayer>();
        SetField(*footsteps, "_characterOwner", engine::Ref<Character>(*hero));
        SetField(*footsteps, "_defaultSoundType", defaultType);
        // This frame starts the footsteps with the hero already at `position`; the tests count on
        // it adding nothing to the distance.
        t.Step();
    }

    // Moves the hero along z by `distance` in each of `frames` frames.
    void Walk(int frames, float distance = 0.5f)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The transform is set directly, so the test alone decides the distance, and a frame
            // after each move lets the footsteps see it.
            engine::Vector3 p = hero->GetTransform().Position();
            p.z += distance;
            hero->GetTransform().SetPosition(p);
            t.Step();
        }
    }

    RecordingAudioPlayer* audio = nullptr;
    Character* hero = nullptr;
    // Hides the base fixture's `movement`, which MakePlayer would set and these tests leave null.
    GroundedMovement* movement = nullptr;
    FootstepsPlayer* footsteps = nullptr;
};

TEST_F(FootstepsTest, AStepPlaysOnTheFrameAfterMoreThanTheStepDistance)
{
    Surface("Stone", SurfaceSoundType::Stone, 0.0f, 0.0f, 20.0f);
    MakeHero({0.0f, 0.0f, 1.0f});
    // Six moves of 0.5 give exactly 3.0, since halves are exact in floating point. The limit is a
    // strict "more than", so the idle frame that follows stays silent.
    Walk(6);
    EXPECT_FLOAT_EQ(footsteps->DistanceCovered(), 3.0f);
    t.Step();
    EXPECT_TRUE(audio->played.empty()) << "exactly 3 covered plays nothing yet";
    Walk(1);
    EXPECT_TRUE(audio->played.empty()) << "3.5 is read on the next frame";
    t.Step();
    EXPECT_EQ(audio->played, std::vector<std::string>{"stone"});
    // The surplus 0.5 over the limit is dropped, not carried into the next step.
    EXPECT_FLOAT_EQ(footsteps->DistanceCovered(), 0.0f);
}

TEST_F(FootstepsTest, OnlyTheHorizontalDistanceOnTheGroundCounts)
{
    Surface("Stone", SurfaceSoundType::Stone, 0.0f, 0.0f, 20.0f);
    MakeHero({0.0f, 0.0f, 1.0f});
    movement->grounded = false;
    Walk(10);
    EXPECT_FLOAT_EQ(footsteps->DistanceCovered(), 0.0f) << "in the air";
    movement->grounded = true;
    // Ten moves in the air brought the hero from z 1 to z 6, so here only his height changes. A
    // position remembered from before the flight would show up now as 5 units walked.
    hero->GetTransform().SetPosition(engine::Vector3{0.0f, 5.0f, 6.0f});
    t.Step();
    EXPECT_FLOAT_EQ(footsteps->DistanceCovered(), 0.0f) << "a climb is no step";
}

TEST_F(FootstepsTest, FromStoneOntoGrassTheStepsChangeTheirSound)
{
    // The grass lies a little lower than the stone: a stone surface kept from an earlier step would be the nearer.
    Surface("Stone", SurfaceSoundType::Stone, 0.0f, 0.0f, 6.0f);
    Surface("Grass", SurfaceSoundType::Grass, -0.2f, 6.0f, 30.0f);
    MakeHero({0.0f, 0.0f, 0.5f});
    // One step on the stone, then two on the grass.
    for (int i = 0; i < 3; ++i)
    {
        // Each round covers 4 units, enough for one step and too little for two. The rounds end at
        // z 4.5, 8.5 and 12.5, so the first step falls before the seam at 6 and the other two
        // after it.
        Walk(8);
        t.Step();
    }
    EXPECT_EQ(audio->played, (std::vector<std::string>{"stone", "grass", "grass"}));
}

TEST_F(FootstepsTest, NoSurfaceUnderTheHeroPlaysTheDefaultSound)
{
    // Wood differs from MakeHero's own default, Ground, so the sound heard must come from
    // `_defaultSoundType`.
    MakeHero({0.0f, 0.0f, 0.5f}, SurfaceSoundType::Wood);
    Walk(7);
    t.Step();
    EXPECT_EQ(audio->played, std::vector<std::string>{"wood"});
}

struct NearestCase
{
    const char* name;
    SurfaceSoundType upper; // hit 0.5 down the ray
    SurfaceSoundType lower; // hit 1.2 down the ray
    const char* played;
};

class FootstepsNearestTest : public FootstepsTest, public ::testing::WithParamInterface<NearestCase>
{
};

TEST_P(FootstepsNearestTest, TheNearestSurfaceWinsWhateverTheRaysOrder)
{
    const NearestCase& c = GetParam();
    // The ray starts 1 above the feet: the upper surface (a trigger, as a puddle is) is hit at 0.5, the lower at 1.2.
    Surface("Lower", c.lower, -0.2f, 0.0f, 20.0f);
    // The ray has to report triggers too, or the lower surface would win.
    Surface("Upper", c.upper, 0.5f, 0.0f, 20.0f, /*trigger*/ true);
    MakeHero({0.0f, 0.0f, 0.5f});
    Walk(7);
    t.Step();
    EXPECT_EQ(audio->played, std::vector<std::string>{c.played});
}

// The two cases swap the types and keep the heights, so a fixed preference for one type fails one
// of them.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, FootstepsNearestTest,
    ::testing::Values(NearestCase{"WaterOverSand", SurfaceSoundType::Water, SurfaceSoundType::Sand, "water"},
                      NearestCase{"SandOverWater", SurfaceSoundType::Sand, SurfaceSoundType::Water, "sand"}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

TEST_F(FootstepsTest, TheStepsFollowTheHerosLogicSwitch)
{
    Surface("Stone", SurfaceSoundType::Stone, 0.0f, 0.0f, 20.0f);
    MakeHero({0.0f, 0.0f, 0.5f});
    hero->DisableLogic();
    EXPECT_FALSE(footsteps->Enabled());
    hero->EnableLogic();
    EXPECT_TRUE(footsteps->Enabled());
}

TEST_F(FootstepsTest, SteadyWalkingFramesAllocateNothing)
{
    Surface("Stone", SurfaceSoundType::Stone, 0.0f, 0.0f, 6.0f);
    Surface("Grass", SurfaceSoundType::Grass, -0.2f, 6.0f, 60.0f);
    MakeHero({0.0f, 0.0f, 0.5f});
    // Ten units of walking cross from the stone to the grass and play two steps, so work done only
    // on first use is over before the count.
    Walk(20);
    // The recorder's own list must not grow while allocations are counted.
    audio->played.reserve(64);
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { Walk(60, 0.25f); });
    EXPECT_EQ(allocations, 0u);
    // The list still holds the two steps of the warm-up, so four entries mean at least two steps
    // in the measured 15 units.
    EXPECT_GE(audio->played.size(), 4u) << "steps played meanwhile";
}

} // namespace QuorvaneTests
