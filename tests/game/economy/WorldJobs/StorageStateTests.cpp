// The storage-driven state kinds and the start-up preloader of a job storage.

#include "engine/core/Random.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldJobs/JobStates/TakeResourceFromStorageState.h"
#include "game/economy/WorldJobs/JobStates/WaitToStorageCanStoreItemsState.h"
#include "game/economy/WorldJobs/StorageContentPreloader.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "tests/game/economy/WorldJobs/WorldJobsFixture.h"
#include "tests/game/economy/WorldResources/EconomyFixture.h"

#include <functional>
#include <set>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldJobs::StorageContentPreloader;
using Quorvane::WorldJobs::WorldResourcesJobStorage;
using Quorvane::WorldJobs::JobStates::TakeResourceFromStorageState;
using Quorvane::WorldJobs::JobStates::WaitToStorageCanStoreItemsState;

// Passes each creation to a function the test supplies, so items come from the fixture's own
// factory. The rotation is dropped, and the catalogue queries answer empty or null.
class PoolCreator final : public engine::Component, public Quorvane::WorldResources::IWorldResourceCreator
{
public:
    std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const override { return {}; }
    Quorvane::WorldResources::AllGameWorldResources* GetAllGameWorldResources() const override { return nullptr; }
    WorldResource& CreateResource(WorldResourceType& type, const engine::Vector3& position,
                                  const engine::Quaternion&) override
    {
        return make(type, position);
    }
    void RegisterResource(WorldResourceType&) override {}
    void Initialize() override {}

    // Must be set before the first creation, since calling an empty std::function throws.
    std::function<WorldResource&(WorldResourceType&, const engine::Vector3&)> make;
};

class StorageStateTest : public EconomyTest
{
protected:
    // The base fixture is complete by now, so its MakeKind can supply the objects these two
    // references are bound to.
    StorageStateTest() : wood(MakeKind("Wood")), stone(MakeKind("Stone")) {}

    // Pass false for active when fields must be set before the component starts; the caller then
    // activates the object itself.
    template <class T> T& Component(const std::string& name, bool active = true)
    {
        engine::GameObject& go = ActiveScene().CreateGameObject(name);
        go.SetActive(active);
        return go.AddComponent<T>();
    }

    WorldResourcesJobStorage& Storage(int capacity)
    {
        auto& storage = Component<WorldResourcesJobStorage>("Storage");
        storage.SetMaxResourcesCount(capacity);
        return storage;
    }

    // The first state is entered before this returns, so one that can complete on entry may
    // already have handed over to the second. Completing the second leads back to the first.
    WorldJob& StartedJob(WorldJobState& first, TestState& second)
    {
        auto& job = Component<WorldJob>("Job");
        SetField(job, "_jobStates",
                 std::vector<engine::Ref<WorldJobState>>{engine::Ref<WorldJobState>(first),
                                                         engine::Ref<WorldJobState>(second)});
        job.Initialize();
        job.StartWorking();
        return job;
    }

    int counter = 0;
    WorldResource& Item(WorldResourceType& kind) { return MakeItem("Item" + std::to_string(counter++), &kind); }

    WorldResourceType& wood;
    WorldResourceType& stone;
};

// Stone leaves the job waiting and wood moves it on. The later re-entry completes with no new wood
// added, which also shows that the first completion left the item in the storage.
TEST_F(StorageStateTest, ATakeStateCompletesOnEntryOrWhenTheWantedKindArrivesWithTheStorageAsWorker)
{
    auto& storage = Storage(5);
    auto& take = Component<TakeResourceFromStorageState>("Take");
    SetField(take, "_storageToCheck", engine::Ref<WorldResourcesJobStorage>(storage));
    SetField(take, "_resourceToTake", engine::Ref<WorldResourceType>(wood));
    auto& next = Component<TestState>("Next");
    WorldJob& job = StartedJob(take, next);

    ASSERT_TRUE(storage.TryAddResource(Item(stone)));
    EXPECT_EQ(job.CurrentJobState(), &take);
    ASSERT_TRUE(storage.TryAddResource(Item(wood)));
    EXPECT_EQ(job.CurrentJobState(), &next);

    next.Complete(nullptr); // back at the start, the storage already holds wood: done during the entry
    EXPECT_EQ(job.CurrentJobState(), &next);
}

TEST_F(StorageStateTest, ASpaceStateOfAFullStorageCompletesTheMomentOneItemIsRemoved)
{
    auto& storage = Storage(2);
    // Both places are filled before the job starts, so the state finds no room on entry and has to
    // wait for a removal.
    ASSERT_TRUE(storage.TryAddResource(Item(wood)));
    ASSERT_TRUE(storage.TryAddResource(Item(wood)));
    auto& wait = Component<WaitToStorageCanStoreItemsState>("Wait");
    SetField(wait, "_storageToCheck", engine::Ref<WorldResourcesJobStorage>(storage));
    auto& next = Component<TestState>("Next");
    WorldJob& job = StartedJob(wait, next);

    EXPECT_EQ(job.CurrentJobState(), &wait);
    storage.RemoveLastStoredResource();
    EXPECT_EQ(job.CurrentJobState(), &next);
    // The storage changes again while the second state is current; the waiting state must not push
    // the job on from there.
    storage.RemoveLastStoredResource();
    EXPECT_EQ(job.CurrentJobState(), &next) << "ignored while not current";
}

class PreloaderTest : public StorageStateTest
{
protected:
    PreloaderTest()
    {
        // Many preloaders start one after the other, all within the scene's first second.
        engine.SetFrameTime(0.001f);
        auto& level = Component<Quorvane::Core::LevelServices>("Level");
        // Uses the counter shared with Item, so names stay distinct whichever way an item is made.
        creator.make = [this](WorldResourceType& type, const engine::Vector3& position) -> WorldResource&
        { return MakeItem("Preloaded" + std::to_string(counter++), &type, position); };
        level.Initialize();
        level.BindAs<PoolCreator, Quorvane::WorldResources::IWorldResourceCreator>(creator);
    }

    // The count a preloader of that set-up puts into a storage of capacity 5.
    int Preload(int minimum, bool canSpawnMax, WorldResourceType* kind)
    {
        auto& storage = Storage(5);
        // Created inactive so that the preloader starts with its fields set; activation and a
        // single step then run its start. Each call makes a new storage, so counts do not add up
        // between calls.
        auto& preloader = Component<StorageContentPreloader>("Preloader", false);
        SetField(preloader, "_storage", engine::Ref<WorldResourcesJobStorage>(storage));
        SetField(preloader, "_resourceToPreload", engine::Ref<WorldResourceType>(kind));
        SetField(preloader, "_minSpawnItemsCount", minimum);
        SetField(preloader, "_canSpawnMaxItemsCount", canSpawnMax);
        preloader.GetGameObject().SetActive(true);
        engine.Step(1);
        return storage.StoredResourcesCount();
    }

    // This initialiser runs before the constructor body, which relies on it when it sets make and
    // binds the creator.
    PoolCreator& creator = Component<PoolCreator>("Creator");
};

// With capacity 5 and minimum 2 the draw gives 2 to 4, or 2 to 5 when the maximum is allowed. A
// minimum of 7 is cut to 5, and a minimum of 5 gives 5 even when the maximum is not allowed.
TEST_F(PreloaderTest, APreloaderDrawsItsCountFromTheMinimumUpToTheCapacityOrJustBelow)
{
    // A fixed seed makes the draws, and so the sets seen, the same on each run.
    engine::Random::InitState(7);
    struct Case
    {
        int minimum;
        bool canSpawnMax;
        std::set<int> allowed;
    };
    for (const Case& test : {Case{2, false, {2, 3, 4}}, Case{2, true, {2, 3, 4, 5}}, Case{7, false, {5}},
                             Case{7, true, {5}}, Case{5, false, {5}}})
    {
        std::set<int> seen;
        // Forty draws give each allowed value ample chance to turn up, as the sets must match in
        // full. Five cases of 40 one-millisecond steps take 0.2 s, well inside the first second.
        for (int i = 0; i < 40; ++i)
            seen.insert(Preload(test.minimum, test.canSpawnMax, &wood));
        EXPECT_EQ(seen, test.allowed) << test.minimum << (test.canSpawnMax ? " with max" : "");
    }
}

TEST_F(PreloaderTest, APreloaderWithoutAKindWarnsAndOneStartingLateDoesNothing)
{
    EXPECT_EQ(Preload(2, false, nullptr), 0);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Warning, StorageContentPreloader::NullResourceWarning));

    // Takes the scene past its first second; the same set-up with a valid kind then leaves the
    // storage empty.
    engine.StepSeconds(1.0);
    EXPECT_EQ(Preload(2, false, &wood), 0);
}

} // namespace
} // namespace QuorvaneTests
