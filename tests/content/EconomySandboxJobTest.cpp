// The economy sandbox's world job as the game loads it from content, over a store that outlives the engine: the
// registry starts the woodcutter's loop; the hero stands in the stand zone by the pile, works a second in the work
// zone with the axe in hand (the start swing, then the loop), a Wood lands on the pile; back in the stand zone a
// stored Wood flies into him and lands in his inventory and its GLOBAL entry. Leaving the work zone mid-work
// restarts its progress; a restart of the game begins the loop again at its first state and keeps the inventory.
//
// Sections: the fixture (the game over its store, the hero placed by teleports); the start; three cycles; an
// abandoned work; a restart; the frames of the loop.

#include "ContentFixture.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/GameTypes.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"
#include "game/economy/WorldJobs/JobStates/TimeAnyCharacterInsideState.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace
{

using Quorvane::Boot::EconomySandboxBootstrap;
using Quorvane::Helpers::AnimationsCharacter;
using Quorvane::InteractionZones::InteractionZone;
using Quorvane::WorldJobs::WorldJob;
using Quorvane::WorldJobs::WorldResourcesJobStorage;
using Quorvane::WorldJobs::JobStates::InterruptibleTimeState;
using Quorvane::WorldJobs::JobStates::WorldJobState;

constexpr const char* SeededInventory = R"({"_items":[{"Key":"main_storage_wood","Value":4}]})";

class EconomySandboxJobTest : public QuorvaneTests::StoredGameFixture
{
protected:
    EconomySandboxJobTest() : StoredGameFixture("EconomySandbox") {}

    void Started() override
    {
        t->SetFrameTime(Frame);
        // Taken in hand, it leaves the job's hierarchy.
        axe = &On<Quorvane::Characters::HandInstrument>("Axe");
    }

    std::string InventoryEntry(int wood)
    {
        return R"({"_items":[{"Key":"main_storage_wood","Value":)" + std::to_string(wood) + "}]}";
    }

    engine::Transform& Node(const char* path)
    {
        engine::GameObject* root = (*t)->Scenes().ActiveScene()->FindRoot("WoodJob");
        EXPECT_NE(root, nullptr);
        engine::Transform* found = root->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    template <class T> T& On(const char* path)
    {
        T* component = Node(path).GetGameObject().GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    EconomySandboxBootstrap& Bootstrap()
    {
        return *(*t)->Scenes().ActiveScene()->FindRoot("Characters")->GetComponent<EconomySandboxBootstrap>();
    }
    WorldJob& Job() { return *(*t)->Scenes().ActiveScene()->FindRoot("WoodJob")->GetComponent<WorldJob>(); }
    WorldJobState* Current() { return Job().CurrentJobState(); }
    WorldJobState& WaitState()
    {
        return On<Quorvane::WorldJobs::JobStates::TimeAnyCharacterInsideState>("States/Wait");
    }
    InterruptibleTimeState& WorkState() { return On<InterruptibleTimeState>("States/Work"); }
    WorldJobState& CollectState()
    {
        return On<Quorvane::WorldJobs::JobStates::TimeAnyCharacterInsideState>("States/Collect");
    }
    InteractionZone& StandZone() { return On<InteractionZone>("StandZone"); }
    InteractionZone& WorkZone() { return On<InteractionZone>("WorkZone"); }
    WorldResourcesJobStorage& Pile() { return On<WorldResourcesJobStorage>("WoodPile"); }
    Quorvane::Characters::HandInstrument& Axe() { return *axe; }

    Quorvane::Characters::Player& Hero()
    {
        return *(*t)->Scenes().ActiveScene()->FindRoot("Hero")->GetComponent<Quorvane::Characters::Player>();
    }
    Quorvane::MetaStorages::MainMetaStorage& Inventory()
    {
        return *(*t)->Scenes()
                    .ActiveScene()
                    ->FindRoot("Economy")
                    ->GetComponent<Quorvane::MetaStorages::MainMetaStorage>();
    }
    int StoredWood()
    {
        return Inventory().StoredResourcesCountOfType(*(*t)->Scenes()
                                                           .ActiveScene()
                                                           ->FindRoot("Level")
                                                           ->GetComponent<Quorvane::Boot::DefaultSceneBootstrap>()
                                                           ->SceneResources()
                                                           .front());
    }

    bool Plays(std::string_view animation)
    {
        return Hero().GetCharacterAnimator()->CurrentAnimationIs(AnimationsCharacter::GetHash(animation));
    }
    bool AxeInHand()
    {
        Quorvane::Characters::HoldPoint* hand = Hero().GetHandHoldPoint(Quorvane::Characters::HandType::Right);
        return hand && hand->IsStored(Axe());
    }

    void StandIn(InteractionZone& zone)
    {
        Hero().Movement()->TeleportTo(zone.GetWorldTargetPoint(), engine::Vector3{0.0f, 0.0f, 1.0f});
    }
    // Where the hero started, outside both zones.
    void StepAway() { Hero().Movement()->TeleportTo(engine::Vector3{-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}); }

    // Steps until `until` holds; the number of frames stepped, or -1 when it never held.
    template <class F> int StepUntil(F until, float maxSeconds = 3.0f)
    {
        for (int frame = 1; frame <= static_cast<int>(maxSeconds / Frame); ++frame)
        {
            t->Step();
            if (until())
                return frame;
        }
        return -1;
    }

    // One loop by the hero: the stand zone starts it, a second in the work zone makes a Wood, the stand zone
    // collects one. Returns what went wrong, or "".
    std::string Cycle()
    {
        if (Current() != &WaitState())
            return "the cycle does not start at the first state";
        StandIn(StandZone());
        if (StepUntil([&] { return Current() == &WorkState(); }) < 0)
            return "standing in the stand zone never started the work";
        StandIn(WorkZone());
        if (StepUntil([&] { return Current() == &CollectState(); }) < 0)
            return "the work never completed";
        if (StepUntil([&] { return !Pile().HasMovingItems(); }) < 0)
            return "the Wood never landed on the pile";
        StandIn(StandZone());
        if (StepUntil([&] { return Current() != &CollectState(); }) < 0)
            return "the stand zone never collected";
        // Away before the first state completes again, so that each cycle starts the same way.
        StepAway();
        if (StepUntil([&] { return !Hero().MetaResourcesSpendPoint()->HasMovingItems(); }) < 0)
            return "the collected Wood never landed";
        return "";
    }

    // Frames of 1/64 s.
    static constexpr float Frame = 1.0f / 64.0f;

    Quorvane::Characters::HandInstrument* axe = nullptr;
};

TEST_F(EconomySandboxJobTest, TheRegistryStartsTheJobAtItsFirstStateWithThePilePreloaded)
{
    Start();
    ExpectQuiet("the scene's start");

    Quorvane::WorldJobs::LevelWorldJobs& jobs =
        *(*t)->Scenes().ActiveScene()->FindRoot("WorldJobs")->GetComponent<Quorvane::WorldJobs::LevelWorldJobs>();
    // The bakery's job is listed too, but waits hidden for its opener; the stone yard's three jobs start with it.
    ASSERT_EQ(jobs.AllLevelJobs().size(), 5u);
    ASSERT_EQ(jobs.ActiveJobs().size(), 4u);
    EXPECT_EQ(jobs.ActiveJobs().front().Get(), &Job());
    EXPECT_TRUE(Job().JobStarted());
    EXPECT_EQ(Current(), &WaitState());
    EXPECT_FLOAT_EQ(Job().SpeedMultiplier(), 1.0f);
    EXPECT_FALSE(Job().IsInProducingState());

    // The preloader fills at least one and, short of the pile's capacity of 3, at most two.
    t->Step();
    const int preloaded = Pile().StoredResourcesCount();
    EXPECT_GE(preloaded, 1);
    EXPECT_LE(preloaded, 2);
    EXPECT_TRUE(On<engine::ParticleSystem>("WoodPile/Glow").IsEmitting());

    // The stand zone's trigger is always on; the work zone's only while its state is current. Both show.
    EXPECT_TRUE(StandZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(WorkZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(StandZone().Visual()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(WorkZone().Visual()->GetGameObject().ActiveInHierarchy());

    // Nobody stands in the zone: the loop waits.
    t->StepSeconds(2.0);
    EXPECT_EQ(Current(), &WaitState());
    EXPECT_EQ(Pile().StoredResourcesCount(), preloaded);
    ExpectQuiet("the first seconds");
}

TEST_F(EconomySandboxJobTest, TheHeroRunsThreeCyclesEachAddingOneWoodToHisInventory)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    t->StepSeconds(1.0);
    ExpectQuiet("the scene's start");
    ASSERT_EQ(StoredWood(), 4);
    int completed = 0;
    Job().Completed.Subscribe([&](WorldJob&) { ++completed; });
    const int preloaded = Pile().StoredResourcesCount();

    // The first cycle, step by step. Standing in the stand zone starts the work, which opens the work zone.
    StandIn(StandZone());
    ASSERT_GT(StepUntil([&] { return Current() == &WorkState(); }), 0);
    EXPECT_TRUE(WorkZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(StandZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Pile().StoredResourcesCount(), preloaded);

    // In the work zone: the axe comes into his hand, the start swing plays, then the loop.
    StandIn(WorkZone());
    int worked = 2;
    t->Step(worked);
    EXPECT_EQ(WorkZone().DesiredCharacter(), &Hero());
    EXPECT_TRUE(WorkState().CompletedByPlayer());
    EXPECT_TRUE(AxeInHand());
    EXPECT_TRUE(Plays("FishingRod_Throw"));
    EXPECT_TRUE(On<engine::ParticleSystem>("Chips").IsEmitting());
    const int swing = StepUntil([&] { return Plays("FishingRod_Idle"); }, 1.0f);
    ASSERT_GT(swing, 0);
    worked += swing;
    EXPECT_EQ(Current(), &WorkState());
    EXPECT_GT(WorkState().WorkPassedTimeNormalized(), 0.0f);
    EXPECT_LT(WorkState().WorkPassedTimeNormalized(), 1.0f);

    // A second of work in all: the end swing plays and a Wood flies onto the pile.
    const int rest = StepUntil([&] { return Current() == &CollectState(); });
    ASSERT_GT(rest, 0);
    worked += rest;
    EXPECT_NEAR(static_cast<float>(worked) * Frame, 1.0f, 2.5f * Frame);
    EXPECT_TRUE(Plays("FishingRod_End"));
    EXPECT_FALSE(On<engine::ParticleSystem>("Chips").IsEmitting());
    // The stump bumps: squashed a moment, then back to its rest.
    engine::Transform& stump = Node("Stump");
    const float restHeight = 0.25f;
    t->Step(4);
    EXPECT_LT(stump.LocalScale().y, restHeight - 0.01f);
    EXPECT_EQ(Pile().StoredResourcesCount(), preloaded + 1);
    EXPECT_TRUE(Pile().HasMovingItems());
    ASSERT_GT(StepUntil([&] { return !Pile().HasMovingItems(); }), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(WorkZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    // The end swing plays out; he is back to standing.
    t->StepSeconds(0.5);
    EXPECT_NEAR(stump.LocalScale().y, restHeight, 1e-4f);
    EXPECT_FALSE(Plays("FishingRod_End"));
    EXPECT_FALSE(Plays("FishingRod_Idle"));

    // Back in the stand zone: a stored Wood flies into him; the inventory and its entry rise when it lands.
    StandIn(StandZone());
    ASSERT_GT(StepUntil([&] { return completed == 1; }), 0);
    EXPECT_EQ(Current(), &WaitState());
    EXPECT_EQ(Pile().StoredResourcesCount(), preloaded);
    EXPECT_TRUE(Hero().MetaResourcesSpendPoint()->HasMovingItems());
    EXPECT_EQ(StoredWood(), 4);
    // He steps away before the loop's first state takes him again; the Wood follows him.
    StepAway();
    ASSERT_GT(StepUntil([&] { return !Hero().MetaResourcesSpendPoint()->HasMovingItems(); }), 0);
    EXPECT_EQ(StoredWood(), 5);
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), InventoryEntry(5));
    EXPECT_EQ(Current(), &WaitState());

    // Two more cycles: three completions in all, one Wood each.
    for (int cycle = 2; cycle <= 3; ++cycle)
    {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(Cycle(), "");
        EXPECT_EQ(completed, cycle);
        EXPECT_EQ(StoredWood(), 4 + cycle);
        EXPECT_EQ(Pile().StoredResourcesCount(), preloaded);
    }
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), InventoryEntry(7));
    // Away from the work, the axe goes back to where it rests.
    t->StepSeconds(2.0);
    EXPECT_FALSE(AxeInHand());
    ExpectQuiet("three cycles");
}

TEST_F(EconomySandboxJobTest, LeavingTheWorkZoneMidWorkRestartsItsProgress)
{
    Start();
    t->StepSeconds(1.0);
    StandIn(StandZone());
    ASSERT_GT(StepUntil([&] { return Current() == &WorkState(); }), 0);

    StandIn(WorkZone());
    t->StepSeconds(0.6);
    ASSERT_EQ(Current(), &WorkState());
    EXPECT_NEAR(WorkState().WorkPassedTimeNormalized(), 0.6f, 0.05f);
    StepAway();
    t->Step(2);
    EXPECT_EQ(Current(), &WorkState());
    EXPECT_FLOAT_EQ(WorkState().WorkPassedTimeNormalized(), 0.0f);
    EXPECT_FALSE(Plays("FishingRod_Throw"));
    EXPECT_FALSE(Plays("FishingRod_Idle"));
    EXPECT_FALSE(On<engine::ParticleSystem>("Chips").IsEmitting());

    // Back at work, the 0.6 s done before count for nothing: a full second is needed again.
    StandIn(WorkZone());
    t->StepSeconds(0.6);
    EXPECT_EQ(Current(), &WorkState());
    const int rest = StepUntil([&] { return Current() == &CollectState(); });
    ASSERT_GT(rest, 0);
    EXPECT_NEAR(0.6f + static_cast<float>(rest) * Frame, 1.0f, 2.5f * Frame);
    ExpectQuiet("an abandoned work");
}

TEST_F(EconomySandboxJobTest, ARestartBeginsTheLoopAtItsFirstStateAndKeepsTheInventory)
{
    Seed("GLOBAL_INT_DATA", SeededInventory);
    Start();
    t->StepSeconds(1.0);
    ASSERT_EQ(Cycle(), "");
    ASSERT_EQ(StoredWood(), 5);
    // Mid-loop: the work is waiting for him.
    StandIn(StandZone());
    ASSERT_GT(StepUntil([&] { return Current() == &WorkState(); }), 0);

    Restart();
    ExpectQuiet("the restart");
    EXPECT_EQ(Current(), &WaitState());
    EXPECT_TRUE(Job().JobStarted());
    EXPECT_FALSE(WorkZone().CharacterTrigger()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(StoredWood(), 5);
    t->Step();
    EXPECT_GE(Pile().StoredResourcesCount(), 1);
    EXPECT_LE(Pile().StoredResourcesCount(), 2);
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), InventoryEntry(5));
    // The loop runs again from there.
    ASSERT_EQ(Cycle(), "");
    EXPECT_EQ(StoredWood(), 6);
    ExpectQuiet("a cycle after the restart");
}

// Once a cycle has warmed the pools and flights up, every frame of the next cycles allocates nothing. Frames in
// which the store is written are left out: a save builds its texts.
TEST_F(EconomySandboxJobTest, FramesOfTheLoopingJobAllocateNothingOnceWarmedUp)
{
    Start();
    t->StepSeconds(1.0);
    ASSERT_EQ(Cycle(), "");
    ASSERT_EQ(Cycle(), "");

    std::string allocating;
    int measured = 0;
    int frame = 0;
    auto measure = [&](auto until, int maxFrames = 4 * 64)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            const int commits = store->CommitCount();
            engine::testing::AllocationCounter counter;
            t->Step();
            const std::size_t allocations = counter.Count();
            ++frame;
            if (store->CommitCount() == commits)
            {
                ++measured;
                if (allocations != 0)
                    allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
            }
            if (until())
                return true;
        }
        return false;
    };
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        ASSERT_EQ(Current(), &WaitState());
        StandIn(StandZone());
        ASSERT_TRUE(measure([&] { return Current() == &WorkState(); }));
        StandIn(WorkZone());
        ASSERT_TRUE(measure([&] { return Current() == &CollectState() && !Pile().HasMovingItems(); }));
        StandIn(StandZone());
        ASSERT_TRUE(measure([&] { return Current() == &WaitState(); }));
        StepAway();
        ASSERT_TRUE(measure([&] { return !Hero().MetaResourcesSpendPoint()->HasMovingItems(); }));
        // A few frames standing about before the next cycle.
        measure([] { return false; }, 16);
    }
    EXPECT_GT(measured, 200);
    EXPECT_EQ(allocating, "");
    ExpectQuiet("the measured cycles");
}

} // namespace
