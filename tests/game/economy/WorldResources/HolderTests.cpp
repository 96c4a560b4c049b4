/*
 * Checks how a holder stores items and how its stacker and mover arrange them in a pile. Adding or
 * removing an item takes effect at once in the list and the events, while the flights to the
 * places the stacker picks need engine frames, so the tests step the engine before they compare
 * resting positions. Taking an item out re-aims the ones whose place changes. The last cases
 * replace the stacker, which they do in the callback given to MakeHolder, before the holder
 * initialises.
 */
#include "EconomyFixture.h"
#include "game/economy/WorldResources/ItemStackerRowsVertical.h"
#include "game/economy/WorldResources/ListPositionsItemStacker.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldResources::ItemStackerRowsVertical;
using Quorvane::WorldResources::ListPositionsItemStacker;
using Journal = std::vector<std::string>;

// A holder of capacity 3 and three items of one kind, one unit high.
class HolderTest : public EconomyTest
{
protected:
    // Members are initialised in the order they are declared: wood before the items that point to
    // it, and the holder before the journal that subscribes to it.
    HolderTest()
        : wood(MakeKind("Wood")), holder(MakeHolder()), journal(holder), a(MakeItem("A", &wood)),
          b(MakeItem("B", &wood)), c(MakeItem("C", &wood))
    {
    }

    // An ASSERT that fails here ends only this helper, not the test that called it, so the test
    // would go on with fewer items stored.
    void AddAll()
    {
        for (WorldResource* item : {&a, &b, &c})
            ASSERT_TRUE(holder.TryAddResource(*item));
    }

    WorldResourceType& wood;
    TestHolder& holder;
    HolderJournal journal;
    WorldResource& a;
    WorldResource& b;
    WorldResource& c;
};

TEST_F(HolderTest, AFullHolderRefusesTheItemUntouchedAndRaisesNothing)
{
    AddAll();
    WorldResource& d = MakeItem("D", &wood, engine::Vector3{3.0f, 0.0f, 4.0f});
    journal.entries.clear();
    int disabled = 0;
    auto onDisabled = [&](engine::Object&) { ++disabled; };
    std::function<void(engine::Object&)> handler = onDisabled;
    d.LogicBecameDisabled().Add(Quorvane::Triggers::LogicSwitchEvent::ActionType::Of(handler));

    // The refusal has to come before any side effect: no event, no switched-off logic or collider,
    // no new parent, and the item still at the place it was given.
    EXPECT_FALSE(holder.TryAddResource(d));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(disabled, 0);
    EXPECT_TRUE(d.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(d.GetTransform().Parent(), nullptr);
    EXPECT_EQ(d.GetTransform().Position(), (engine::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(holder.StoredResourcesCount(), 3);
    EXPECT_FALSE(holder.HasSpaceForNewResources());
}

TEST_F(HolderTest, AnAddedItemGoesInertAndFliesOntoThePile)
{
    AddAll();
    EXPECT_EQ(journal.entries, (Journal{"Added:A", "Added:B", "Added:C"}));
    // No frame has run yet, so the events, the collider and the new parent are the work of
    // TryAddResource itself; only the flight is left to the engine.
    EXPECT_FALSE(a.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(a.GetTransform().Parent(), holder.ResourcesParent());
    EXPECT_TRUE(holder.HasMovingItems());
    engine.StepSeconds(0.5);
    EXPECT_FALSE(holder.HasMovingItems());
    // Items are 1 high with the centre in the middle, so the first centre rests at 0.5 and each
    // next one is 1 higher: 0.5, 1.5, 2.5.
    EXPECT_EQ(Local(a), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(Local(b), (engine::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(Local(c), (engine::Vector3{0.0f, 2.5f, 0.0f}));
}

TEST_F(HolderTest, RemovingTheMiddleItemBringsTheTopOneDownOntoTheBottomOne)
{
    AddAll();
    engine.StepSeconds(0.5);
    journal.entries.clear();

    EXPECT_EQ(holder.RemoveStoredResource(b), &b);
    EXPECT_EQ(journal.entries, (Journal{"Removed:B"}));
    EXPECT_EQ(b.GetTransform().Parent(), holder.ResourcesParent()) << "the caller moves it on";
    EXPECT_EQ(holder.StoredResources().size(), 2u);
    EXPECT_TRUE(holder.HasMovingItems()) << "the top item flies down";
    engine.StepSeconds(0.5);
    EXPECT_EQ(Local(a), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(Local(c), (engine::Vector3{0.0f, 1.5f, 0.0f}));

    // The next item goes on top of what is left.
    WorldResource& d = MakeItem("D", &wood);
    ASSERT_TRUE(holder.TryAddResource(d));
    engine.StepSeconds(0.5);
    EXPECT_EQ(Local(d), (engine::Vector3{0.0f, 2.5f, 0.0f}));
}

TEST_F(HolderTest, RemovingTheBottomItemMidFlightReaimsTheOthersFromTheOriginOnTime)
{
    AddAll();
    engine.Step(2); // half way
    // At index 0 lies a, the first item added. Removing it has two effects: its own flight is
    // dropped, and b and c get new targets counted from the origin, 0.5 and 1.5.
    EXPECT_EQ(holder.RemoveStoredResourceByIndex(0), &a);
    EXPECT_FALSE(holder.mover.ItemIsMoving(a)) << "its flight stopped where it was";
    const engine::Vector3 stoppedAt = Local(a);

    // This is frame 3 of 4. Re-aiming keeps the time left instead of starting a new 0.5 s flight,
    // so b and c are still moving here and land on the next frame.
    engine.Step(1);
    EXPECT_TRUE(holder.HasMovingItems());
    engine.Step(1); // the flights end when they would have
    EXPECT_FALSE(holder.HasMovingItems());
    EXPECT_EQ(Local(b), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(Local(c), (engine::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(Local(a), stoppedAt);
}

TEST_F(HolderTest, AnItemBelowThatIsStillFlyingDoesNotHoldThePile)
{
    ASSERT_TRUE(holder.TryAddResource(a));
    engine.StepSeconds(0.5);
    ASSERT_TRUE(holder.TryAddResource(b));
    ASSERT_TRUE(holder.TryAddResource(c));
    engine.Step(1);
    // b is still flying in: the pile settles onto a, and b is placed again on top of it.
    ASSERT_EQ(holder.RemoveStoredResource(c), &c);
    // The place for d is 2.5, where c was headed. It is worked out from where b will land and not
    // from where b is now, or d would come to rest elsewhere.
    WorldResource& d = MakeItem("D", &wood);
    ASSERT_TRUE(holder.TryAddResource(d));
    engine.StepSeconds(0.5);
    EXPECT_EQ(Local(a), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(Local(b), (engine::Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(Local(d), (engine::Vector3{0.0f, 2.5f, 0.0f}));
}

TEST_F(HolderTest, AnIndexOutsideTheListLogsAnErrorAndChangesNothing)
{
    AddAll();
    engine.StepSeconds(0.5);
    journal.entries.clear();
    for (int index : {-1, 3, 100})
    {
        EXPECT_EQ(holder.RemoveStoredResourceByIndex(index), nullptr) << index;
        EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                                  "Can't remove stored resource " + std::to_string(index) + " of 'Holder': it holds 3"))
            << engine.DumpLogs();
    }
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(holder.StoredResourcesCount(), 3);
    EXPECT_FALSE(holder.HasMovingItems());
    EXPECT_EQ(Local(c), (engine::Vector3{0.0f, 2.5f, 0.0f}));
}

TEST_F(HolderTest, AnEmptyHolderGivesNothingAway)
{
    // Starts out non-null, so the null check shows that a failed search clears the out parameter.
    WorldResource* item = &a;
    EXPECT_FALSE(holder.TryRemoveResourceOfType(&wood, item));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(holder.RemoveLastStoredResource(), nullptr);
    EXPECT_EQ(holder.RemoveStoredResource(a), nullptr);
    // Asking an empty holder is an ordinary case and leaves no error in the log, unlike an index
    // outside the list.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(HolderTest, ByKindTheNewestItemIsFoundAndGivenAway)
{
    WorldResourceType& stone = MakeKind("Stone");
    WorldResource& s = MakeItem("S", &stone);
    ASSERT_TRUE(holder.TryAddResource(a));
    ASSERT_TRUE(holder.TryAddResource(s));
    ASSERT_TRUE(holder.TryAddResource(b));

    WorldResource* found = nullptr;
    // Neither a real index nor the -1 of a failed search, so a value that was never written would
    // show.
    int index = -7;
    EXPECT_TRUE(holder.HasResourceOfType(&wood, found, index));
    EXPECT_EQ(found, &b);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(holder.ResourcesCountOfType(&wood), 2);
    EXPECT_EQ(holder.ResourcesCountOfType(&stone), 1);
    WorldResourceType& gold = MakeKind("Gold");
    EXPECT_FALSE(holder.HasResourceOfType(&gold, found, index));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, -1);

    WorldResource* taken = nullptr;
    EXPECT_TRUE(holder.TryRemoveResourceOfType(&wood, taken));
    EXPECT_EQ(taken, &b);
    // The stone item is now the newest, so this call has to reach past it to a, leaving only s
    // stored.
    EXPECT_TRUE(holder.TryRemoveResourceOfType(&wood, taken));
    EXPECT_EQ(taken, &a);
    EXPECT_EQ(holder.StoredResourcesCount(), 1);
}

TEST_F(HolderTest, TheNextItemsWorldPlaceIsOnTopOfThePile)
{
    holder.GetTransform().SetPosition(engine::Vector3{10.0f, 0.0f, 0.0f});
    AddAll();
    // The holder is off the origin so that world and local places differ. Three items of height 1
    // fill the pile up to 3, and half of the next one brings its centre to 3.5. The items are
    // still flying, so the answer comes from their places in the pile and not from where they are.
    const auto pose = holder.GetPositionAndRotationForNextItem(&wood);
    EXPECT_EQ(pose.position, (engine::Vector3{10.0f, 3.5f, 0.0f}));
    EXPECT_EQ(holder.Position(), (engine::Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(holder.CanDoThisJob(nullptr));
    EXPECT_FALSE(holder.HasMetaStorageSpendPoint());
    EXPECT_EQ(&holder.ResourcesHolder(), &holder);
}

// One tower of two kinds: half height and centre offset of the lower one, half height of the upper
// one, and the local y at which each should rest.
struct TowerCase
{
    float firstExtents;
    float firstCenter;
    float secondExtents;
    float firstY;
    float secondY;
};

class TowerHeightTest : public EconomyTest, public ::testing::WithParamInterface<TowerCase>
{
};

// The lower item rests at y = its half height. The upper one rests at that y plus the centre
// offset and half height of the lower, plus its own half height: for the third row 0.25 + 0.1 +
// 0.25 + 0.5 = 1.1.
TEST_P(TowerHeightTest, EachItemSitsOnTheBoundsOfTheOneBelow)
{
    const TowerCase& row = GetParam();
    WorldResourceType& first = MakeKind("First", row.firstExtents, row.firstCenter);
    WorldResourceType& second = MakeKind("Second", row.secondExtents);
    TestHolder& holder = MakeHolder();
    WorldResource& x = MakeItem("X", &first);
    WorldResource& y = MakeItem("Y", &second);
    ASSERT_TRUE(holder.TryAddResource(x));
    ASSERT_TRUE(holder.TryAddResource(y));
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Local(x).y, row.firstY);
    EXPECT_FLOAT_EQ(Local(y).y, row.secondY);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TowerHeightTest,
                         ::testing::Values(TowerCase{0.5f, 0.0f, 0.25f, 0.5f, 1.25f},
                                           TowerCase{0.25f, 0.0f, 0.5f, 0.25f, 1.0f},
                                           TowerCase{0.25f, 0.1f, 0.5f, 0.25f, 1.1f}));

TEST_F(EconomyTest, ARowsStackerFillsEveryTowerInIndexOrderBeforeTheSecondLayer)
{
    TestHolder& holder = MakeHolder(7,
                                    [](TestHolder& h, engine::Transform& pile)
                                    {
                                        auto rows = std::make_unique<ItemStackerRowsVertical>();
                                        // MakeHolder gave the origin to the default stacker only,
                                        // so a replacement must be given the pile node itself.
                                        rows->SetOrigin(&pile);
                                        h.stacker = std::move(rows);
                                    });
    WorldResourceType& wood = MakeKind("Wood");
    std::vector<WorldResource*> items;
    // Six items put one in each tower; the seventh, at index 6, has to begin the second layer on
    // tower 0.
    for (int i = 0; i < 7; ++i)
    {
        items.push_back(&MakeItem("I" + std::to_string(i), &wood));
        ASSERT_TRUE(holder.TryAddResource(*items.back()));
    }
    engine.StepSeconds(0.5);
    // Tower r x 2 + c stands at r x (1, 0, 0) + c x (0, 0, 1).
    const std::vector<engine::Vector3> expected{{0, 0.5f, 0}, {0, 0.5f, 1}, {1, 0.5f, 0}, {1, 0.5f, 1},
                                                {2, 0.5f, 0}, {2, 0.5f, 1}, {0, 1.5f, 0}};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(Local(*items[i]), expected[i]) << "item " << i;

    // Taking the top of tower 0 makes it the lowest again.
    ASSERT_EQ(holder.RemoveStoredResource(*items[6]), items[6]);
    WorldResource& next = MakeItem("Next", &wood);
    ASSERT_TRUE(holder.TryAddResource(next));
    engine.StepSeconds(0.5);
    // All six towers hold one item after the removal, and the tie goes to the first.
    EXPECT_EQ(Local(next), (engine::Vector3{0.0f, 1.5f, 0.0f}));
}

TEST_F(EconomyTest, ARowsStackerItemInNoTowerIsRemovedWithNothingRestacked)
{
    // No towers at all: the items sit at the origin and no tower lists them.
    TestHolder& holder = MakeHolder(3,
                                    [](TestHolder& h, engine::Transform& pile)
                                    {
                                        auto rows = std::make_unique<ItemStackerRowsVertical>();
                                        rows->SetOrigin(&pile);
                                        SetField(*rows, "_rowsCount", 0);
                                        h.stacker = std::move(rows);
                                    });
    HolderJournal journal(holder);
    WorldResource& a = MakeItem("A");
    WorldResource& b = MakeItem("B");
    ASSERT_TRUE(holder.TryAddResource(a));
    ASSERT_TRUE(holder.TryAddResource(b));
    engine.Step(2);
    const engine::Vector3 bHalfWay = Local(b);

    // The stacker can't find a and logs an error, but the holder still drops it from the list,
    // raises the event and returns it.
    EXPECT_EQ(holder.RemoveStoredResource(a), &a);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Can't find resource in rows item stacker!"));
    EXPECT_EQ(holder.StoredResourcesCount(), 1);
    EXPECT_EQ(journal.entries, (Journal{"Added:A", "Added:B", "Removed:A"}));
    EXPECT_EQ(Local(b), bHalfWay);
    engine.Step(2);
    EXPECT_EQ(Local(b), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "b's own flight went on unchanged";
}

TEST_F(EconomyTest, AListStackerPutsItemsOnItsPointsThenAtTheOrigin)
{
    TestHolder& holder = MakeHolder(3,
                                    [this](TestHolder& h, engine::Transform& pile)
                                    {
                                        auto list = std::make_unique<ListPositionsItemStacker>();
                                        list->SetOrigin(&pile);
                                        std::vector<engine::Ref<engine::Transform>> points;
                                        for (float x : {2.0f, 4.0f})
                                        {
                                            engine::GameObject& point = ActiveScene().CreateGameObject("P", &pile);
                                            point.GetTransform().SetLocalPosition(engine::Vector3{x, 0.0f, 0.0f});
                                            points.emplace_back(point.GetTransform());
                                        }
                                        list->SetStoredPoints(std::move(points));
                                        h.stacker = std::move(list);
                                    });
    WorldResource& a = MakeItem("A");
    WorldResource& b = MakeItem("B");
    WorldResource& c = MakeItem("C");
    for (WorldResource* item : {&a, &b, &c})
        ASSERT_TRUE(holder.TryAddResource(*item));
    engine.StepSeconds(0.5);
    EXPECT_EQ(Local(a), (engine::Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Local(b), (engine::Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Local(c), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // A fourth item has no point either, so its place is the origin, as it was for c. The answer
    // needs no kind.
    EXPECT_EQ(holder.GetPositionAndRotationForNextItem(nullptr).position, (engine::Vector3{0.0f, 0.0f, 0.0f}));

    // Taking the first moves the others up the list of points.
    ASSERT_EQ(holder.RemoveStoredResource(a), &a);
    engine.StepSeconds(0.5);
    // Places follow the index in the list: b moves from 1 to 0 and c from 2 to 1, which takes c
    // off the origin and onto the second point.
    EXPECT_EQ(Local(b), (engine::Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Local(c), (engine::Vector3{4.0f, 0.0f, 0.0f}));
}

} // namespace
} // namespace QuorvaneTests
