#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <algorithm>

namespace QuorvaneTests
{
namespace
{

// Writes a zone's events as "Spent:<kind>" and "AllSpent", and what the zone looked like when it completed.
struct ZoneJournal
{
    void Watch(ResourceSpendZone& zone)
    {
        zone.ResourceSpent.Subscribe(
            [this](ResourceSpendZone& z, WorldResourceType& kind)
            {
                entries.push_back("Spent:" + kind.Name());
                paidAtLastApply.clear();
                for (const SpendData& spendData : z.ResourcesToSpend())
                    paidAtLastApply.push_back(spendData.SpentAmount());
            });
        zone.AllResourcesSpent.Subscribe(
            [this](ResourceSpendZone& z)
            {
                entries.push_back("AllSpent");
                movingAtCompletion = z.IsMovingItems();
            });
    }
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }

    Journal entries;
    std::vector<int> paidAtLastApply;
    bool movingAtCompletion = true;
};

class SpendZoneTest : public EconomyWorldTest
{
protected:
    // A zone paid one unit per frame: its time budget is one frame per requested unit.
    SpendZoneParts MakeFramePacedZone(std::vector<std::pair<WorldResourceType*, int>> targets)
    {
        SpendZoneParts parts = MakeSpendZone(targets);
        int total = 0;
        for (auto [kind, count] : targets)
            total += count;
        SetField(*parts.zone, "_timeToThrowAllResources", Frame * static_cast<float>(total));
        parts.zone->Initialize();
        journal.Watch(*parts.zone);
        return parts;
    }

    // The hero with `count` items of `kind` landed in his hands.
    Character& HeroCarrying(WorldResourceType& kind, int count)
    {
        Character& hero = MakeCharacter<Player>("Hero");
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(hero.FindResourcesHolder()->TryAddResource(MakeItem(kind)));
        engine->Step(8);
        return hero;
    }

    static std::vector<int> Paid(const ResourceSpendZone& zone)
    {
        std::vector<int> paid;
        for (const SpendData& spendData : zone.ResourcesToSpend())
            paid.push_back(spendData.SpentAmount());
        return paid;
    }

    ZoneJournal journal;
};

TEST_F(SpendZoneTest, TheIntervalSpreadsTheBudgetOverAllUnitsAndAbove26TheManyItemsModeIsOn)
{
    struct Case
    {
        int wood;
        int stone;
        float interval;
        bool manyItems;
    };
    Start();
    for (const Case& c : {Case{10, 5, 1.0f / 15.0f, false}, Case{26, 0, 1.0f / 26.0f, false},
                          Case{20, 7, 1.0f / 27.0f, true}, Case{0, 0, 1.0f, false}})
    {
        SCOPED_TRACE(std::to_string(c.wood) + " + " + std::to_string(c.stone));
        std::vector<std::pair<WorldResourceType*, int>> targets;
        if (c.wood > 0)
            targets.emplace_back(&wood, c.wood);
        if (c.stone > 0)
            targets.emplace_back(&stone, c.stone);
        SpendZoneParts parts = MakeSpendZone(targets);
        EXPECT_FLOAT_EQ(parts.zone->TimeToThrowOneResource(), c.interval);
        EXPECT_EQ(parts.zone->HasManyItemsToSpend(), c.manyItems);
        EXPECT_FALSE(parts.zone->Enabled()) << "no per-frame work before a payment";
    }
}

TEST_F(SpendZoneTest, SaveKeysAreTheOwnersUniqueNameAndTheKindsShortName)
{
    Start();
    SpendZoneParts parts = MakeSpendZone({{&wood, 3}, {&stone, 2}});
    EXPECT_EQ(parts.zone->ResourcesToSpend()[0].SavingKey(), "zone_spzone_Wood");
    EXPECT_EQ(parts.zone->ResourcesToSpend()[1].SavingKey(), "zone_spzone_Stone");
    // New targets are keyed from the same name.
    parts.zone->SetCustomTargetResourcesToSpend({SpendData(4, &stone)});
    ASSERT_EQ(parts.zone->ResourcesToSpend().size(), 1u);
    EXPECT_EQ(parts.zone->ResourcesToSpend()[0].SavingKey(), "zone_spzone_Stone");
}

// The carried items go first, one per interval and of the first unfilled kind he carries; then the inventory.
TEST_F(SpendZoneTest, CarriedItemsArePaidFirstThenTheInventory)
{
    Start();
    Add(wood, 5);
    Character& hero = HeroCarrying(stone, 2);
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 3}, {&stone, 2}});
    Enter(*parts.trigger, hero);
    std::vector<std::vector<int>> paid;
    std::vector<int> carried;
    for (int frame = 0; frame < 5; ++frame)
    {
        engine->Step();
        paid.push_back(Paid(*parts.zone));
        carried.push_back(hero.FindResourcesHolder()->StoredResourcesCount());
    }
    EXPECT_EQ(paid, (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(carried, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 2);
    EXPECT_EQ(Global().GetInt("meta_storage_nameWood", -1), 2) << "a removal saves the inventory's count at once";
    engine->Step(8);
    EXPECT_EQ(journal.Count("Spent:Stone"), 2);
    EXPECT_EQ(journal.Count("Spent:Wood"), 3);
    EXPECT_EQ(journal.entries.back(), "AllSpent");
}

TEST_F(SpendZoneTest, OnePaymentFromTheInventoryTakesOneUnitOfEveryUnfilledKind)
{
    Start();
    Add(wood, 5);
    Add(stone, 5);
    Character& hero = MakeCharacter<Player>("Hero");
    Journal removed;
    hero.MetaResourcesSpendPoint()->RemovedResource.Subscribe(
        [&](MetaResourcesSpendPoint&, WorldResourceType& kind, WorldResource& item)
        {
            removed.push_back(kind.Name());
            EXPECT_FALSE(item.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
        });
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 3}, {&stone, 2}});
    Enter(*parts.trigger, hero);
    engine->Step();
    EXPECT_EQ(Paid(*parts.zone), (std::vector<int>{1, 1}));
    EXPECT_EQ(removed, (Journal{"Wood", "Stone"}));
    EXPECT_TRUE(parts.zone->IsMovingItems());
    EXPECT_TRUE(journal.entries.empty()) << "a unit is applied when it lands";
    engine->Step(2);
    EXPECT_EQ(Paid(*parts.zone), (std::vector<int>{3, 2}));
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 2);
    EXPECT_EQ(main->StoredResourcesCountOfType(stone), 3);
}

// Settled at its kind's icon on the panel, tiny, the unit turns in place for one flight.
TEST_F(SpendZoneTest, AnInventoryUnitIsSettledTinyAtItsKindsIcon)
{
    Start();
    Add(stone, 1);
    Character& hero = MakeCharacter<Player>("Hero");
    WorldResource* settled = nullptr;
    hero.MetaResourcesSpendPoint()->RemovedResource.Subscribe(
        [&](MetaResourcesSpendPoint&, WorldResourceType&, WorldResource& item) { settled = &item; });
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 1}, {&stone, 1}});
    Enter(*parts.trigger, hero);
    engine->Step();
    ASSERT_NE(settled, nullptr);
    const engine::Vector3 icon = parts.display->GetWorldPositionOfIcon(stone);
    EXPECT_LT(engine::Vec::Distance(settled->GetTransform().Position(), icon), 1e-3f);
    EXPECT_FLOAT_EQ(settled->GetTransform().LocalScale().x, 0.01f);
}

// Paying 100 units at 60 frames a second takes one unit a frame, applied at once, with a flying icon at most
// every 0.04 s; the last unit writes no paid count.
TEST_F(SpendZoneTest, TheManyItemsModePaysOneUnitAFrameWithIconsAtLeast004SecondsApart)
{
    Start();
    const float frame = 1.0f / 60.0f;
    engine->SetFrameTime(frame);
    Add(wood, 100);
    Character& hero = MakeCharacter<Player>("Hero");
    std::vector<int> iconFrames;
    int frameIndex = 0;
    hero.MetaResourcesSpendPoint()->RequestedIconMove.Subscribe(
        [&](MetaResourcesSpendPoint&, WorldResourceType& kind, const engine::Vector3&)
        {
            EXPECT_EQ(&kind, &wood);
            iconFrames.push_back(frameIndex);
        });
    SpendZoneParts parts = MakeSpendZone({{&wood, 100}});
    journal.Watch(*parts.zone);
    ASSERT_TRUE(parts.zone->HasManyItemsToSpend());
    Enter(*parts.trigger, hero);
    for (frameIndex = 1; frameIndex <= 100; ++frameIndex)
    {
        engine->Step();
        ASSERT_EQ(parts.zone->ResourcesToSpend()[0].SpentAmount(), frameIndex);
        ASSERT_EQ(journal.Count("Spent:Wood"), frameIndex) << "applied at once";
    }
    EXPECT_FALSE(parts.zone->IsMovingItems());
    EXPECT_EQ(journal.Count("AllSpent"), 1);
    ASSERT_GE(iconFrames.size(), 30u);
    for (std::size_t i = 1; i < iconFrames.size(); ++i)
        EXPECT_GE(static_cast<float>(iconFrames[i] - iconFrames[i - 1]) * frame, 0.04f - 1e-5f) << "icon " << i;
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 0);
    EXPECT_EQ(Entry("ECO_INT_DATA"), R"({"_items":[{"Key":"zone_spzone_Wood","Value":99}]})");
}

TEST_F(SpendZoneTest, AfterPaying4Of10AndARestartTheZoneShows4AndAsksFor6)
{
    Start();
    Add(wood, 10);
    Character& hero = MakeCharacter<Player>("Hero");
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 10}});
    Enter(*parts.trigger, hero);
    engine->Step(4);
    Exit(*parts.trigger, hero);
    engine->Step(8);
    ASSERT_EQ(journal.Count("Spent:Wood"), 4);
    EXPECT_EQ(parts.display->FindDisplay(wood)->CurrentItemsCount(), 4);

    Restart();
    SpendZoneParts again = MakeSpendZone({{&wood, 10}});
    EXPECT_EQ(again.zone->ResourcesToSpend()[0].SpentAmount(), 4);
    EXPECT_EQ(again.zone->ResourcesToSpend()[0].ResourcesToSpentLeft(), 6);
    ASSERT_NE(again.display->FindDisplay(wood), nullptr);
    EXPECT_EQ(again.display->FindDisplay(wood)->CurrentItemsCount(), 4);
    EXPECT_EQ(again.display->FindDisplay(wood)->TargetItemsCount(), 10);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 6);
    EXPECT_EQ(Entry("ECO_INT_DATA"), R"({"_items":[{"Key":"zone_spzone_Wood","Value":4}]})");
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"meta_storage_nameWood","Value":6}]})");

    again.zone->ClearAllSavedData();
    EXPECT_EQ(Entry("ECO_INT_DATA"), R"({"_items":[]})");
}

TEST_F(SpendZoneTest, LoadedCountsAreClampedToTheTarget)
{
    for (int saved : {-3, 12})
    {
        SCOPED_TRACE(saved);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        SceneScope().SaveInt("zone_spzone_Wood", saved);
        SpendZoneParts parts = MakeSpendZone({{&wood, 10}});
        EXPECT_EQ(parts.zone->ResourcesToSpend()[0].SpentAmount(), saved < 0 ? 0 : 10);
        EXPECT_TRUE(
            engine->HasLog(engine::LogLevel::Warning, "ResourceSpendZone 'Zone' read " + std::to_string(saved) +
                                                          " paid under 'zone_spzone_Wood', which asks 10; it keeps " +
                                                          (saved < 0 ? "0" : "10")))
            << engine->DumpLogs();
        Stop();
    }
}

// Completion comes once, after the last thrown item has landed; the units are saved as paid when taken, and a
// unit applied once every target is met saves nothing, so the owner's clearing at completion holds.
TEST_F(SpendZoneTest, AllResourcesSpentComesAfterTheLastLandingAndTheLastUnitWritesNoPaidCount)
{
    Start();
    Add(wood, 5);
    Add(stone, 5);
    Character& hero = MakeCharacter<Player>("Hero");
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 2}, {&stone, 1}});
    parts.zone->AllResourcesSpent.Subscribe([](ResourceSpendZone& zone) { zone.ClearAllSavedData(); });
    Enter(*parts.trigger, hero);
    engine->Step(2);
    EXPECT_TRUE(parts.zone->IsFullyFilled()) << "counted when taken";
    EXPECT_EQ(SceneScope().GetInt("zone_spzone_Wood", -1), 2) << "saved when taken";
    EXPECT_EQ(SceneScope().GetInt("zone_spzone_Stone", -1), 1);
    EXPECT_EQ(journal.Count("AllSpent"), 0);
    engine->Step(12);
    EXPECT_EQ(journal.entries, (Journal{"Spent:Wood", "Spent:Stone", "Spent:Wood", "AllSpent"}));
    EXPECT_FALSE(journal.movingAtCompletion);
    EXPECT_FALSE(parts.zone->Enabled());
    EXPECT_EQ(SceneScope().GetInt("zone_spzone_Wood", -1), -1);
    EXPECT_EQ(Entry("ECO_INT_DATA"), "<none>") << "nothing written after the owner cleared the counts";
    engine->Step(12);
    EXPECT_EQ(journal.Count("AllSpent"), 1);
    EXPECT_TRUE(parts.ui->GetGameObject().GetComponent<Quorvane::Displayer::ScaleDisplayer>()->IsHidden())
        << "the panel hides itself";
}

// Hiding the zone drops the payer at once; what already flies still lands and is applied.
TEST_F(SpendZoneTest, HidingMidPaymentStopsItAndTheFlyingItemsStillCount)
{
    Start();
    Add(wood, 10);
    Character& hero = MakeCharacter<Player>("Hero");
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 10}});
    Enter(*parts.trigger, hero);
    engine->Step(2);
    EXPECT_TRUE(journal.entries.empty());
    parts.zone->HideInteractionZone();
    EXPECT_FALSE(parts.interaction->HasDesiredCharacter());
    engine->Step(12);
    EXPECT_EQ(Paid(*parts.zone), std::vector<int>{2});
    EXPECT_EQ(journal.Count("Spent:Wood"), 2);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 8);
    EXPECT_EQ(SceneScope().GetInt("zone_spzone_Wood", -1), 2);
    EXPECT_FALSE(parts.zone->IsMovingItems());
}

// A quit (everything pending written, then a fresh start) at every frame of a payment: each unit is in the
// inventory or paid, never lost in flight. Units of the carried pile are not saved, so the hero starts with an
// inventory of 5 of each kind.
TEST_F(SpendZoneTest, AQuitAtAnyFrameOfAPaymentKeepsInventoryPlusPaidWhole)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<WorldResourceType*, int>> targets;
        int framesPerPayment;
    };
    const std::vector<Case> cases{
        {"one kind, more asked than held", {{&wood, 8}}, 2},
        {"two kinds at once, the last units in flight", {{&wood, 5}, {&stone, 5}}, 1},
        {"the last unit of a full payment flies", {{&wood, 5}}, 3},
        {"the many-items mode", {{&wood, 30}}, 1},
    };
    constexpr int Frames = 24; // every unit taken and landed
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int total = 0;
        for (auto [kind, count] : c.targets)
            total += count;
        std::string lost;
        int sawFlying = 0;
        for (int quitFrame = 0; quitFrame <= Frames; ++quitFrame)
        {
            backend = std::make_shared<engine::MemoryPrefsBackend>();
            Start();
            Add(wood, 5);
            Add(stone, 5);
            Character& hero = MakeCharacter<Player>("Hero");
            SpendZoneParts parts = MakeSpendZone(c.targets);
            SetField(*parts.zone, "_timeToThrowAllResources", Frame * static_cast<float>(c.framesPerPayment * total));
            parts.zone->Initialize();
            Enter(*parts.trigger, hero);
            engine->Step(quitFrame);
            sawFlying += parts.zone->IsMovingItems() ? 1 : 0;

            Restart();
            SpendZoneParts again = MakeSpendZone(c.targets, false);
            for (std::size_t i = 0; i < c.targets.size(); ++i)
            {
                WorldResourceType& kind = *c.targets[i].first;
                const int whole =
                    main->StoredResourcesCountOfType(kind) + again.zone->ResourcesToSpend()[i].SpentAmount();
                if (whole != 5)
                    lost +=
                        " frame " + std::to_string(quitFrame) + " " + kind.Name() + ": " + std::to_string(whole) + ";";
            }
            Stop();
        }
        EXPECT_EQ(lost, "") << "inventory plus paid after a quit at these frames";
        if (total <= Quorvane::SpendZones::ResourceSpendZone::MAX_RESOURCES_TO_SPAWN_REAL_ITEMS)
        {
            EXPECT_GT(sawFlying, 0) << "some quits came while units flew";
        }
    }
}

// Paid in full when the game quit during the last flights (or saved so): shown again, the zone completes on the
// next frame, once, as the last landing would have; hidden before that frame, it waits for the next showing.
TEST_F(SpendZoneTest, AZoneLoadedPaidInFullCompletesOnceOnTheFrameAfterItIsShown)
{
    struct Case
    {
        const char* name;
        int saved;
        bool hideAtOnce;
        int completions;
    };
    for (const Case& c : {Case{"saved at the target", 10, false, 1}, Case{"saved above the target", 12, false, 1},
                          Case{"hidden before the frame", 10, true, 0}, Case{"partly paid", 9, false, 0}})
    {
        SCOPED_TRACE(c.name);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        SceneScope().SaveInt("zone_spzone_Wood", c.saved);
        SpendZoneParts parts = MakeSpendZone({{&wood, 10}}, false);
        journal = ZoneJournal{};
        journal.Watch(*parts.zone);
        EXPECT_EQ(journal.Count("AllSpent"), 0) << "loading alone completes nothing";
        parts.zone->ShowInteractionZoneImmediate();
        if (c.hideAtOnce)
            parts.zone->HideInteractionZoneImmediate();
        EXPECT_EQ(journal.Count("AllSpent"), 0) << "not inside the owner's showing";
        engine->Step(3);
        EXPECT_EQ(journal.Count("AllSpent"), c.completions);
        EXPECT_FALSE(parts.zone->Enabled()) << "no per-frame work left behind";
        Stop();
    }
}

TEST_F(SpendZoneTest, ACharacterWithNothingToPayKeepsTheZoneWaitingAndPaysOnceHeHas)
{
    Start();
    Character& hero = MakeCharacter<Player>("Hero");
    SpendZoneParts parts = MakeFramePacedZone({{&wood, 2}});
    Enter(*parts.trigger, hero);
    engine->Step(3);
    EXPECT_EQ(Paid(*parts.zone), std::vector<int>{0});
    Add(wood, 1);
    engine->Step();
    EXPECT_EQ(Paid(*parts.zone), std::vector<int>{1}) << "the timers were not reset: it pays on the next frame";
}

// Frames of paying allocate nothing once the lists and the saved keys have their sizes: in the many-items mode
// every frame; with flying items every frame but those in which a unit becomes a world item (the pooled item's
// collider joining the physics world allocates there).
TEST_F(SpendZoneTest, SteadyFramesOfPayingAllocateNothing)
{
    struct Case
    {
        const char* name;
        int target;
        int framesPerPayment;
    };
    for (const Case& c : {Case{"many items at once", 60, 1}, Case{"flying items to the panel", 20, 8}})
    {
        SCOPED_TRACE(c.name);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        Add(wood, c.target);
        Character& hero = MakeCharacter<Player>("Hero");
        SpendZoneParts parts = MakeSpendZone({{&wood, c.target}});
        SetField(*parts.zone, "_timeToThrowAllResources", Frame * static_cast<float>(c.framesPerPayment * c.target));
        parts.zone->Initialize();
        int spent = 0; // a journal of texts would allocate as it grows
        parts.zone->ResourceSpent.Subscribe([&](ResourceSpendZone&, WorldResourceType&) { ++spent; });
        Enter(*parts.trigger, hero);
        engine->Step(2 * c.framesPerPayment + 4); // two payments have landed and saved
        const int spentBefore = spent;
        std::string allocating;
        // Frames in which a unit becomes a world item count too: the pooled item's collider rejoins the world
        // from blocks the last one left.
        for (int frame = 0; frame < 24; ++frame)
        {
            const std::size_t allocations = engine::testing::AllocationsDuring([&] { engine->Step(); });
            if (allocations != 0)
                allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
        }
        EXPECT_EQ(allocating, "");
        EXPECT_GE(spent - spentBefore, 3) << "it was paying all along";
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
