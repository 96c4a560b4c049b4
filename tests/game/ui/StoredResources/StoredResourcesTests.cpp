// The HUD column of stored resources: counters made in the scene's order and kept at their place, shown while their
// count is above 0, the panel behind them sized to the shown ones, and where a kind's counter is.

#include "engine/ui/RectTransform.h"
#include "game/ui/StoredResources/StoredResourceBackground.h"
#include "tests/game/ui/StoredResources/CountersFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{

using StoredResourcesTest = CountersFixture;

// The counts are set Stone first, yet Wood comes first, because initialisation follows the order
// of the kinds. Gold and Bread then arrive later and are appended as they come, so Gold stands
// above Bread although the scene lists Bread first.
TEST_F(StoredResourcesTest, CountersComeInTheScenesOrderAndLaterKindsGoBelow)
{
    std::vector<int> reported;
    // Subscribed before Initialize so that its report is caught too. Initialising two counters
    // reports 2 once and Gold makes it 3. Bread at 0 changes nothing shown, so there is no third
    // report.
    column->ActiveDisplaysCountChanged().Subscribe([&](StoredResourcesUI&, int count) { reported.push_back(count); });
    storage->counts[&stone] = 2;
    storage->counts[&wood] = 3;
    column->Initialize();

    SetCount(gold, 4);
    SetCount(bread, 0);

    const std::vector<WorldResourceType*> expected{&wood, &stone, &gold, &bread};
    ASSERT_EQ(column->AllDisplays().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const StoredResourceDisplay* display = column->AllDisplays()[i].Get();
        EXPECT_EQ(display->ResourceType(), expected[i]) << i;
        EXPECT_EQ(display->GetTransform().GetSiblingIndex(), static_cast<int>(i)) << i;
        EXPECT_EQ(display->GetTransform().Parent(), &layout->GetTransform()) << i;
    }
    EXPECT_EQ(column->DisplayOf(gold)->Amount(), 4);
    EXPECT_FALSE(Shown(column->DisplayOf(bread))) << "a kind going to 0 without a counter gets one, hidden";
    EXPECT_EQ(column->CurrentActiveDisplaysCount(), 3);
    EXPECT_EQ(reported, (std::vector<int>{2, 3}));
}

// Hiding switches the counter off without removing it. Stone therefore keeps sibling index 1,
// between Wood and Gold, and comes back as the same object instead of being appended at the end.
TEST_F(StoredResourcesTest, AKindGoingToZeroAndBackKeepsItsCounterAndItsPlace)
{
    storage->counts[&wood] = 3;
    storage->counts[&stone] = 2;
    storage->counts[&gold] = 1;
    column->Initialize();
    StoredResourceDisplay* stoneCounter = column->DisplayOf(stone);

    SetCount(stone, 0);
    EXPECT_FALSE(Shown(stoneCounter));
    EXPECT_EQ(column->CurrentActiveDisplaysCount(), 2);

    SetCount(stone, 5);
    EXPECT_EQ(column->DisplayOf(stone), stoneCounter);
    EXPECT_TRUE(Shown(stoneCounter));
    EXPECT_EQ(stoneCounter->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(stoneCounter->Amount(), 5);
    EXPECT_EQ(column->AllDisplays().size(), 3u);
}

TEST_F(StoredResourcesTest, TheBackgroundFollowsTheShownCountersFromItsOwnStart)
{
    engine::GameObject& panel = UiObject("Background", *canvasObject);
    auto& panelRect = *panel.GetComponent<engine::RectTransform>();
    // The height of 300 is there to be overwritten, and the width of 150 to be left alone. A panel
    // that never resized itself would fail the first check.
    panelRect.SetSizeDelta(engine::Vector2{150.0f, 300.0f});
    auto& background = panel.AddComponent<Quorvane::UI::StoredResources::StoredResourceBackground>();
    // Both references are filled before the first frame, because the panel starts in that frame.
    SetField(background, "_storedResourcesUI", engine::Ref<StoredResourcesUI>(*column));
    SetField(background, "_rectTransform", engine::Ref<engine::RectTransform>(panelRect));
    t.Step(1); // the panel starts before the column knows any count
    EXPECT_FLOAT_EQ(panelRect.GetRect().height, 0.0f);
    column->Initialize();

    struct Case
    {
        int wood, stone, gold;
        float height;
    };
    // n counters: n x 40 + the border of 10 + (n - 1) x 8.
    for (const Case& c :
         {Case{1, 0, 0, 50.0f}, Case{1, 2, 3, 146.0f}, Case{0, 2, 3, 98.0f}, Case{0, 0, 0, 0.0f}, Case{0, 0, 7, 50.0f}})
    {
        SetCount(wood, c.wood);
        SetCount(stone, c.stone);
        SetCount(gold, c.gold);
        EXPECT_FLOAT_EQ(panelRect.GetRect().height, c.height) << c.wood << c.stone << c.gold;
        EXPECT_FLOAT_EQ(panelRect.GetRect().width, 150.0f);
    }
}

// Covers the two ways of having no shown counter: Stone has never had one, while Wood has one that
// is switched off. Both must give the column's place, since a flying icon still needs somewhere to
// land.
TEST_F(StoredResourcesTest, AKindWithoutAShownCounterIsFoundAtTheColumn)
{
    storage->counts[&wood] = 3;
    column->Initialize();
    t.Step(1);
    // Read after the frame has run, and reduced to x and y because pixel positions have no depth.
    const engine::Vector3 columnPosition = layout->GetTransform().Position();
    const engine::Vector2 atColumn{columnPosition.x, columnPosition.y};

    EXPECT_EQ(column->GetResourceIconPositionInPixelSpace(wood), column->DisplayOf(wood)->IconPositionInPixelSpace());
    EXPECT_EQ(column->GetResourceIconPositionInPixelSpace(stone), atColumn) << "no counter yet";
    SetCount(wood, 0);
    EXPECT_EQ(column->GetResourceIconPositionInPixelSpace(wood), atColumn) << "a hidden counter";
}

} // namespace QuorvaneTests
