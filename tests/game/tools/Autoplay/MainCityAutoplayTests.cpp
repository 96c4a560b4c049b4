/*
 * Plays the main city's autoplays on the real scene and checks the state they leave in the
 * inventory, the quarry and the guiding arrows. Each test seeds the store if it needs the opening
 * done, starts an engine over that store, runs frames and then looks objects up by their root
 * names. The store outlives an engine, so a second leg sees what the first one saved. The
 * remaining tests drive the scene beyond the autoplays: one puts the hero in the quarry's zone by
 * hand, and one counts allocations once the loop is running.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/PointingArrow.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/MainCityAutoplays.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"
#include "tests/support/MainCityOpeningDone.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The main city's two autoplays from content, as the app runs them one after the other over one data folder: the
// road (the elder, the start pile, the quarry's zone, the card, the worker's first Stone) and the resume in a new
// engine over the same store.
namespace Quorvane::Tools::Autoplay::Tests
{
namespace
{

class MainCityAutoplayTest : public QuorvaneTests::StoredGameFixture
{
protected:
    MainCityAutoplayTest() : StoredGameFixture(MainCityAutoplays::SceneName) {}

    // Looks in the active scene at the time of the call and matches root objects only. The result
    // is null both when the root is missing and when it lacks the component.
    template <class T> T* At(const char* root)
    {
        engine::GameObject* found = (*t)->Scenes().ActiveScene()->FindRoot(root);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Gives -1 when the storage or the resource type cannot be found, so a test expecting 0 fails
    // instead of taking a missing inventory for an empty one.
    int Inventory(const char* kind)
    {
        auto type = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>(kind);
        auto* inventory = At<MetaStorages::MainMetaStorage>("Economy");
        return inventory && type ? inventory->StoredResourcesCountOfType(*type) : -1;
    }

    // What the slice stands at, for a failing step.
    std::string State()
    {
        // Roots that are not found are left out of the text, so a short message is itself a hint
        // about what the scene lacks.
        std::ostringstream out;
        auto* hero = At<Characters::Player>("Hero");
        if (hero)
        {
            const engine::Vector3 p = hero->GetTransform().Position();
            out << "hero at " << p.x << ", " << p.y << ", " << p.z << "; ";
        }
        out << "wood " << Inventory("economy/Wood") << ", stone " << Inventory("economy/Stone") << "; ";
        if (auto* opener = At<WorldJobs::Openers::WorldOpener>("QuarryOpener"))
        {
            out << "opener active " << opener->GetGameObject().ActiveInHierarchy() << ", opened " << opener->IsOpened();
            // One entry per resource of the zone: two Wood given out of five reads "paid 2/5".
            for (const SpendZones::SpendData& data : opener->SpendZone()->ResourcesToSpend())
                out << ", paid " << data.SpentAmount() << "/" << data.TargetItemsCount();
            out << ", zone active " << opener->SpendZone()->GetGameObject().ActiveInHierarchy() << "; ";
            if (auto* zone = opener->SpendZone()->InteractionZone())
                out << "interaction desired " << zone->HasDesiredCharacter() << " enabled " << zone->Enabled()
                    << " trigger " << zone->CharacterTrigger()->GetGameObject().ActiveInHierarchy() << "; ";
            if (hero && hero->MetaResourcesSpendPoint())
                out << "spend point storage " << (hero->MetaResourcesSpendPoint()->MetaStorage() != nullptr) << "; ";
        }
        if (auto* canvas = At<UI::MainCanvas>("MainCanvas"))
            out << "selection " << (canvas->JobSelectionUI() && canvas->JobSelectionUI()->IsOpen()) << "; ";
        if (auto* worker = At<Characters::Character>("Worker"))
        {
            // "none" also covers a worker whose AI is of another type, since the cast then gives
            // null.
            auto* brain = dynamic_cast<AI::Worker::WorkerAI*>(worker->GetCharacterAI());
            out << "worker job " << (brain && brain->TargetJob() ? "some" : "none");
        }
        return out.str();
    }

    // Runs one autoplay from a fresh engine to its end and returns its exit status, so the caller
    // can stop the test on failure. With `quit` false the engine stays up, and the caller can go
    // on stepping it or read its scene.
    int PlayLeg(const char* autoplay, bool quit = true)
    {
        Start();
        const AutoplayDirector& director = registry.Start(t->GetEngine(), autoplay);
        // The cap of 6000 frames is 100 s at 60 frames a second; it ends the loop if the autoplay
        // does not ask to quit.
        for (int frame = 0; frame < 6000 && !(*t)->QuitRequested(); ++frame)
            t->Step();
        // Copied before the engine may be stopped, because the director is reached through a
        // reference into that engine.
        const int status = director.ExitStatus();
        EXPECT_EQ(status, AutoplayDirector::Succeeded) << State() << "\n" << t->DumpLogs();
        // The game is told of the quit before the engine is stopped, which is its chance to save
        // what the next leg has to find.
        if (quit)
        {
            (*t)->NotifyQuit();
            Stop();
        }
        return status;
    }

    // True when the quarry's pile holds at least one resource; a missing quarry, pile or holder
    // counts as not laid.
    bool StoneLaid()
    {
        engine::GameObject* quarry = (*t)->Scenes().ActiveScene()->FindRoot("Quarry");
        engine::Transform* pile = quarry ? quarry->GetTransform().Find("StonePile") : nullptr;
        auto* holder = pile ? pile->GetGameObject().GetComponent<WorldResources::WorldResourcesHolder>() : nullptr;
        return holder && holder->HasStoredResources();
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(MainCityAutoplayTest, TheRoadThenTheResumeFindTheQuarryOpenAndTheCountsBack)
{
    // Seeded once, before the first engine starts. The second leg gets no seed of its own, so what
    // it finds comes from the store as the first leg left it.
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    ASSERT_EQ(PlayLeg("main-city-road"), AutoplayDirector::Succeeded);
    // The engine is kept so that the counts below are read from the resumed game, not from the one
    // that did the paying.
    ASSERT_EQ(PlayLeg("main-city-resume", false), AutoplayDirector::Succeeded);
    EXPECT_EQ(Inventory("economy/Wood"), 0) << "the five paid Wood stay paid";
    EXPECT_GE(Inventory("economy/Stone"), 1);
}

// The route distance from the route's start (the target's end) to the point nearest the position on it.
float RouteDistanceTo(const Environment::PointingArrows::PointsPath& route, const engine::Vector3& position)
{
    // `before` is the length of the segments already passed. `best` stays -1 and `bestOff` huge if
    // the route has fewer than two points, so the result is then -1.
    float before = 0.0f, best = -1.0f, bestOff = 1e9f;
    // Heights are dropped here and for the route's points, so an arrow floating above the ground
    // still counts as on the route.
    const engine::Vector3 p{position.x, 0.0f, position.z};
    for (int i = 0; i + 1 < route.PointsCount(); ++i)
    {
        const engine::Vector3 a{route[i].x, 0.0f, route[i].z}, b{route[i + 1].x, 0.0f, route[i + 1].z};
        const float length = engine::Vec::Distance(a, b);
        // Projects the position onto the segment and clamps it to the ends. For a = (0, 0), b =
        // (4, 0) and p = (3, 1) in x and z, the dot product 12 / 4 gives 3 along the segment, and
        // p is 1 off it. A segment of zero length is treated as its start point, which avoids
        // dividing by zero.
        const float along = length > 0.0f ? std::clamp(engine::Vec::Dot(p - a, b - a) / length, 0.0f, length) : 0.0f;
        const engine::Vector3 onIt = length > 0.0f ? a + (b - a) * (along / length) : a;
        // The strict comparison keeps the earlier segment on a tie, as at a corner shared by two
        // segments; both would give the same distance there.
        if (const float off = engine::Vec::Distance(onIt, p); off < bestOff)
        {
            bestOff = off;
            best = before + along;
        }
        before += length;
    }
    // A position 0.05 units or more off the route gives -1, which cannot pass for one of the
    // expected distances of 3 to 6.
    return bestOff < 0.05f ? best : -1.0f;
}

// Four arrows lie 3 to 6 route units from the target, along the route and facing it.
void ExpectFourArrowsToward(const Environment::PointingArrows::ArrowPathVisualization& path,
                            const engine::Vector3& target, const std::string& state)
{
    EXPECT_NEAR(engine::Vec::Distance(path.TargetPosition(), target), 0.0f, 0.2f) << state;
    // Guards the indexing below. A failure here leaves this helper only; the calling test goes on.
    ASSERT_EQ(path.SpawnedArrows().size(), 4u) << state;
    for (std::size_t i = 0; i < 4; ++i)
    {
        const Environment::PointingArrows::PointingArrow& arrow = *path.SpawnedArrows()[i];
        // Distances count from the target's end, so arrow 0 is the nearest to the target at 3 and
        // arrow 3 the farthest at 6.
        EXPECT_NEAR(RouteDistanceTo(path.Route(), arrow.TargetPosition()), 3.0f + static_cast<float>(i), 0.01f) << i;
        // Turning the +z axis by the arrow's rotation gives the direction it faces.
        const engine::Vector3 forward = arrow.TargetRotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
        engine::Vector3 onRoute{0.0f}, away{0.0f};
        path.Route().SamplePointByDistance(3.0f + static_cast<float>(i), onRoute, away);
        // The sampled direction is negated because the arrows face back toward the route's start,
        // where the target is. A dot product above 0.999 allows about 2.5 degrees.
        EXPECT_GT(engine::Vec::Dot(forward, away * -1.0f), 0.999f) << i << ": facing along the route";
        engine::Vector3 toTarget = target - arrow.TargetPosition();
        // Flattened, as the facing is below, so that a height difference does not count as a wrong
        // direction. The limit of 0.9, about 26 degrees, is looser than the one above because a
        // route can bend on its way to the target.
        toTarget.y = 0.0f;
        EXPECT_GT(engine::Vec::Dot(engine::Vec::Normalized(engine::Vector3{forward.x, 0.0f, forward.z}),
                                   engine::Vec::Normalized(toTarget)),
                  0.9f)
            << i << ": facing the target";
    }
}

// The road's arrows: two frames in, four lead to the elder, about 10 route units from the hero's start; once the
// quarry's first Stone is laid (its work step done), four lead to the raid step.
TEST_F(MainCityAutoplayTest, TheArrowsPointAtTheElderThenAtTheRaidStep)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "main-city-road");
    auto* path = (*t)->Scenes()
                     .ActiveScene()
                     ->FindRoot("Arrows")
                     ->GetTransform()
                     .Find("ArrowPath")
                     ->GetGameObject()
                     .GetComponent<Environment::PointingArrows::ArrowPathVisualization>();
    ASSERT_NE(path, nullptr);
    t->Step(2);
    ASSERT_TRUE(path->IsShowingPath());
    auto* talk = At<Level::Progression::ProgressTarget>("TalkToElder");
    ASSERT_NE(talk, nullptr);
    EXPECT_NEAR(path->Route().TotalDistance(), 10.0f, 1.0f);
    ExpectFourArrowsToward(*path, talk->LookShowPosition(), State());

    // Remembers that the step has been reached. The step's name also differs before it begins, so
    // comparing names alone would end the loop at once; this way it ends on the first frame after
    // the step.
    bool waiting = false;
    for (int frame = 0; frame < 6000 && !(waiting && director.CurrentStepName() != "wait-for-the-stone"); ++frame)
    {
        t->Step();
        waiting = waiting || director.CurrentStepName() == "wait-for-the-stone";
    }
    ASSERT_TRUE(waiting) << State();
    // The loop also ends at its frame cap, with the step perhaps still waiting, so the pile itself
    // is checked before the arrows.
    ASSERT_TRUE(StoneLaid()) << State();
    const engine::Vector3 raidStep = (*t)->Scenes().ActiveScene()->FindRoot("RaidCampStep")->GetTransform().Position();
    ExpectFourArrowsToward(*path, raidStep, State());
}

TEST_F(MainCityAutoplayTest, TheResumeOverAFreshStoreFindsNoStone)
{
    // Neither a seed nor a first leg comes before this, so the store holds no Stone for the resume
    // to find. The name of the step that timed out stays readable afterwards.
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "main-city-resume");
    for (int frame = 0; frame < 600 && !(*t)->QuitRequested(); ++frame)
        t->Step();
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_EQ(director.CurrentStepName(), "find-the-stone");
}

// The quarry's zone is started by nothing but the opener: it must still take the hero standing in it.
TEST_F(MainCityAutoplayTest, TheQuarrysZoneTakesTheHerosWoodFromTheInventory)
{
    Start();
    // One frame runs before the scene is touched, so its components have had an update by then.
    t->Step();
    auto wood = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>("economy/Wood");
    auto* inventory = At<MetaStorages::MainMetaStorage>("Economy");
    ASSERT_TRUE(inventory && wood);
    // Two Wood are fewer than the five the quarry costs, so the payment stays partial and the
    // amount spent can be compared exactly.
    for (int i = 0; i < 2; ++i)
    {
        MetaStorages::IMetaStorage* storage = nullptr;
        ASSERT_TRUE(inventory->TryAddResource(*wood, storage));
    }
    auto* hero = At<Characters::Player>("Hero");
    ASSERT_NE(hero, nullptr);
    // Puts the hero straight into the zone, facing +z, so no walking or autoplay step takes part
    // in the result.
    hero->Movement()->TeleportTo(engine::Vector3{3.0f, 0.0f, -2.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    t->StepSeconds(2.0);
    auto* opener = At<WorldJobs::Openers::WorldOpener>("QuarryOpener");
    ASSERT_NE(opener, nullptr);
    // Together with the empty inventory below, this shows that the Wood was moved: both pieces
    // left the storage and both were counted as paid.
    EXPECT_EQ(opener->SpendZone()->ResourcesToSpend().front().SpentAmount(), 2) << State();
    EXPECT_EQ(Inventory("economy/Wood"), 0);
}

// After one full loop the slice runs steadily: the worker cuts Stone, the hero standing at the quarry collects it,
// and none of those frames allocates. The game's save, every 10 s, writes the store (benched on its own in
// SaveSystem): it is put off past the window, which would otherwise always hold one.
TEST_F(MainCityAutoplayTest, SteadyFramesOfTheSliceAfterOneLoopAllocateNothing)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    // The engine is kept running, since the frames measured below continue from the finished road.
    ASSERT_EQ(PlayLeg("main-city-road", false), AutoplayDirector::Succeeded);
    // The concrete type is needed because the delay is a field of that class, set by its name
    // below.
    auto* saves = dynamic_cast<Core::SaveLoad::DefaultSaveLoadSystem*>(
        Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    ASSERT_NE(saves, nullptr);
    saves->ForceSave();
    // A delay of 60 s outlasts the 900 frames that follow, which are 15 s at 60 frames a second.
    QuorvaneTests::SetField(*saves, "_delayBetweenSaves", 60.0f);
    // These frames run uncounted, so that the game settles after the road and the save before the
    // measurement.
    t->Step(300);
    // Read outside the measured window, as the lookup loads an asset by name and could add
    // allocations of its own.
    const int stoneBefore = Inventory("economy/Stone");
    const std::size_t allocations = engine::testing::AllocationsDuring([this] { t->Step(600); });
    EXPECT_EQ(allocations, 0u);
    // At least two more Stone must have come in. Without this, a slice that had come to a
    // standstill would pass the allocation check.
    EXPECT_GT(Inventory("economy/Stone"), stoneBefore + 1) << "the loop went on: " << State();
}

} // namespace
} // namespace Quorvane::Tools::Autoplay::Tests
