/*
 * Checks two static helpers of the arrows tutorial: one finds the spend zone behind a step's
 * target, the other decides whether a character carries something that zone still wants. The
 * fixture builds an empty scene with one zone and one opener wired to it. The first test passes a
 * null target, the wired opener and an unwired one. The second gives a worker a fake storage and
 * changes its counts between calls to see when the answer flips.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Tutorial::DetailedArrows::Tests
{

using QuorvaneTests::SetField;
using SpendZones::ResourceSpendZone;
using SpendZones::SpendData;
using WorldResources::WorldResourceType;

namespace
{
// Holds what the test puts in; only the counts are asked.
class CountingStorage final : public engine::Object, public MetaStorages::IMetaStorage
{
public:
    // Keyed by the address of the resource type, so a count is found only for the very object that
    // was put in as key.
    std::map<const WorldResourceType*, int> counts;

    int TotalStoredResourcesAmount() const override { return 0; }
    bool HasSpaceForNewItems() const override { return true; }
    ResourceEvent& AddedNewResource() override { return resourceEvent; }
    ResourceEvent& RemovedResource() override { return resourceEvent; }
    CountChangedEvent& StoredResourcesCountChanged() override { return countEvent; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return totalEvent; }
    bool HasStoredResourcesOfType(const WorldResourceType& type) const override
    {
        return StoredResourcesCountOfType(type) > 0;
    }
    int StoredResourcesCountOfType(const WorldResourceType& type) const override
    {
        // A kind that was never put in counts as 0, so a fresh storage holds nothing of either
        // type.
        const auto it = counts.find(&type);
        return it == counts.end() ? 0 : it->second;
    }
    bool TryAddResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    bool TryRemoveResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    const std::string& GetKeyForSaving(const WorldResourceType&) override { return key; }
    void ClearAllStorage() override { counts.clear(); }

    ResourceEvent resourceEvent;
    CountChangedEvent countEvent;
    TotalChangedEvent totalEvent;
    std::string key;
};
} // namespace

class DetailedArrowsTutorialTest : public ::testing::Test
{
protected:
    DetailedArrowsTutorialTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        zone = &Scene().CreateGameObject("Zone").AddComponent<ResourceSpendZone>();
        opener = &Scene().CreateGameObject("Opener").AddComponent<WorldJobs::Openers::WorldOpener>();
        // Written straight into the field, as no scene data fills it here. An opener that skips
        // this has no zone, which the first test uses.
        SetField(*opener, "_spendZone", engine::Ref<ResourceSpendZone>(*zone));
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Both types are declared before the engine and so destroyed after it, because the zone's
    // spend data is built from raw pointers to them.
    std::unique_ptr<WorldResourceType> wood = std::make_unique<WorldResourceType>();
    std::unique_ptr<WorldResourceType> stone = std::make_unique<WorldResourceType>();
    engine::testing::TestEngine engine;
    ResourceSpendZone* zone = nullptr;
    WorldJobs::Openers::WorldOpener* opener = nullptr;
};

TEST_F(DetailedArrowsTutorialTest, AWorldOpenerGivesItsSpendZoneAndNoStepGivesNone)
{
    // Starts as a real zone, so the null check after the failed call proves that the helper clears
    // the output and does not just leave it alone.
    SpendZones::IResourceSpendZone* found = zone;
    EXPECT_FALSE(DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(nullptr, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(opener, found));
    EXPECT_EQ(found, zone);
    auto* bare = &Scene().CreateGameObject("Bare").AddComponent<WorldJobs::Openers::WorldOpener>();
    EXPECT_FALSE(DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(bare, found)) << "an opener without a zone";
    EXPECT_EQ(found, nullptr);
}

TEST_F(DetailedArrowsTutorialTest, OnlyAStoredKindTheZoneStillNeedsCounts)
{
    // Stone asks for 2 and has 2 spent, so 0 are left to pay, while wood asks for 3 with nothing
    // spent yet.
    SpendData filled(2, stone.get());
    filled.SetSpentAmount(2);
    zone->SetCustomTargetResourcesToSpend({SpendData(3, wood.get()), filled});
    CountingStorage storage;
    Characters::Character& worker = Scene().CreateGameObject("Worker").AddComponent<Characters::Character>();
    worker.Construct(engine::Ref<MetaStorages::IMetaStorage>(&storage), {}, {}, {});

    EXPECT_FALSE(DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(worker, *zone));
    storage.counts[stone.get()] = 5;
    EXPECT_FALSE(DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(worker, *zone))
        << "stone is paid in full";
    // One piece is enough against a need of 3: the question is whether something can be paid, not
    // whether the whole price can.
    storage.counts[wood.get()] = 1;
    EXPECT_TRUE(DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(worker, *zone));
}

} // namespace Quorvane::Tutorial::DetailedArrows::Tests
