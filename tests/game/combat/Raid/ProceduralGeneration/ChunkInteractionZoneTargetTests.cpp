// A chunk's zone target: the bar fills while someone works the zone, the target completes after its time, and a
// job left mid-way starts from zero the next time.

#include "ChunksFixture.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkInteractionZoneTarget.h"
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::InteractionZones::InteractionZoneWhileInside;
using Quorvane::Raid::ProceduralGeneration::ChunkInteractionZoneTarget;
using Quorvane::UI::World::SimpleProgressBar;

// Whether the zone's logic is on, as its switch events tell.
struct ZoneSwitch
{
    // Starts off, so true proves that an enabling event came through.
    bool on = false;
    void Enabled(engine::Object&) { on = true; }
    void Disabled(engine::Object&) { on = false; }
};

class ChunkInteractionZoneTargetTest : public ChunksFixture
{
protected:
    // Builds a target with its zone and bar as child objects and leaves it activated, so each test
    // starts with an offered zone.
    ChunkInteractionZoneTargetTest()
    {
        engine::GameObject& object = Scene().CreateGameObject("Gate");
        zone = &Scene().CreateGameObject("Zone", &object.GetTransform()).AddComponent<InteractionZoneWhileInside>();
        bar = &Scene().CreateGameObject("Bar", &object.GetTransform()).AddComponent<SimpleProgressBar>();
        target = &object.AddComponent<ChunkInteractionZoneTarget>();
        SetField(*target, "_interactionZone", engine::Ref<Quorvane::InteractionZones::InteractionZone>(*zone));
        SetField(*target, "_progressBar", engine::Ref(*bar));
        worker = &Scene().CreateGameObject("Hero").AddComponent<Character>();
        target->Completed().Subscribe([this](ChunkRaidTarget&) { ++completions; });
        // Hooked up before Initialize and Activate, so that the switch-on they cause is seen;
        // zoneSwitch would otherwise still read false in the first test.
        zone->LogicBecameEnabled().Add<&ZoneSwitch::Enabled>(zoneSwitch);
        zone->LogicBecameDisabled().Add<&ZoneSwitch::Disabled>(zoneSwitch);
        target->Initialize();
        target->Activate();
    }

    InteractionZoneWhileInside* zone = nullptr;
    SimpleProgressBar* bar = nullptr;
    ChunkInteractionZoneTarget* target = nullptr;
    Character* worker = nullptr;
    int completions = 0;
    ZoneSwitch zoneSwitch;
};

TEST_F(ChunkInteractionZoneTargetTest, StandingInTheZoneForItsTimeFillsTheBarAndCompletesTheTargetOnce)
{
    EXPECT_FALSE(bar->IsShown()) << "the bar waits hidden";
    EXPECT_TRUE(zoneSwitch.on);
    engine.StepSeconds(1.0);
    EXPECT_EQ(target->PassedTime(), 0.0f) << "nothing runs before a job starts";

    // The job events are raised by hand; the worker never walks into the zone.
    zone->CharacterStartedJob.Raise(*worker);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->ProgressAmount(), 0.0f);
    engine.StepSeconds(1.0);
    // Half full after 1 s means a job time of 2 s, so the 1.1 s below ends it with 0.1 s to spare.
    EXPECT_NEAR(bar->ProgressAmount(), 0.5f, 0.05f);
    EXPECT_EQ(completions, 0);
    engine.StepSeconds(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(target->TargetCompleted());
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(zoneSwitch.on) << "a done target takes nobody else";
    // Any further counting would move this value during the next second, and a second completion
    // would raise the count.
    const float passed = target->PassedTime();
    engine.StepSeconds(1.0);
    EXPECT_EQ(target->PassedTime(), passed) << "the per-frame work stopped";
    EXPECT_EQ(completions, 1);
}

TEST_F(ChunkInteractionZoneTargetTest, AJobLeftMidWayStartsFromZeroTheNextTime)
{
    zone->CharacterStartedJob.Raise(*worker);
    engine.StepSeconds(1.5);
    zone->CharacterAbortedJob.Raise(*worker);
    EXPECT_FALSE(bar->IsShown());
    // Aborting hides the bar but leaves the elapsed time as it was; the next job start is what
    // clears it.
    const float left = target->PassedTime();
    EXPECT_NEAR(left, 1.5f, 0.05f);
    engine.StepSeconds(1.0);
    EXPECT_EQ(target->PassedTime(), left) << "nothing runs while nobody works";

    zone->CharacterStartedJob.Raise(*worker);
    EXPECT_EQ(target->PassedTime(), 0.0f);
    EXPECT_EQ(bar->ProgressAmount(), 0.0f);
    engine.StepSeconds(1.5);
    // Carried-over time would make 3 s and pass the 2 s mark; the 0.6 s below brings the second
    // job alone to 2.1 s.
    EXPECT_EQ(completions, 0) << "1.5 s of the second job, not 3 s in all";
    engine.StepSeconds(0.6);
    EXPECT_EQ(completions, 1);
}

TEST_F(ChunkInteractionZoneTargetTest, AWithdrawnTargetSwitchesItsZoneOffAndAnOfferedOneOn)
{
    // The constructor has already activated the target, so the zone is on before this call.
    target->Disable();
    EXPECT_FALSE(zoneSwitch.on);
    target->Activate();
    EXPECT_TRUE(zoneSwitch.on);
}

TEST_F(ChunkInteractionZoneTargetTest, ATargetWithoutAZoneIsAConfigurationError)
{
    // No SetField calls here, so Initialize meets an unset zone reference.
    auto& bare = Scene().CreateGameObject("Bare").AddComponent<ChunkInteractionZoneTarget>();
    EXPECT_THROW(bare.Initialize(), std::logic_error);
}

} // namespace
} // namespace QuorvaneTests
