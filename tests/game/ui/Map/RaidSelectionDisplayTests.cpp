// The raid selection window over the game's services: a row per raid of the group with its status, the locked
// rows refused, the open ones handed on, and the pooled rows and icons given back when the window closes.

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "tests/game/ui/Map/MapWindowsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using UI::Map::RaidSelection::RaidInfoDisplay;
using UI::Map::RaidSelection::RaidStatus;

namespace
{

// The base fixture supplies the services, the recorders `entered` and `clicks`, and the Make
// helpers. A test calls Start first, then builds the window, then makes its raids, and nothing is
// drawn for a group until Show receives it.
class RaidSelectionDisplayTest : public QuorvaneTests::MapWindowsFixture
{
protected:
    // Stop runs in this destructor, while the base fixture's own members still exist. The base
    // destructor begins after this body ends.
    ~RaidSelectionDisplayTest() override { Stop(); }

    // The path is looked up from the owner's transform, with slashes stepping down to children. It
    // must name an object that carries a Text, since the result is a reference and has no way to
    // say "not found".
    static engine::Text& TextOf(const engine::Component& owner, const char* path)
    {
        engine::Transform* found = owner.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetGameObject().GetComponent<engine::Text>();
    }
    // Reads the object's own switch and not its parents', so an icon in a hidden row can still
    // read as active. A missing path fails the test and also reads as false.
    static bool Active(const engine::Component& owner, const char* path)
    {
        engine::Transform* found = owner.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found && found->GetGameObject().ActiveSelf();
    }

    // Three raids: the first done once, the second the mission's, the third locked.
    RaidGroup& ThreeRaids()
    {
        // The pointers are kept so that a test can ask for a raid by its role. The order given to
        // MakeGroup below decides the rows and their levels: first is LEVEL 1, third is LEVEL 3.
        first = &MakeRaid("ui_raid_a");
        second = &MakeRaid("ui_raid_b");
        third = &MakeRaid("ui_raid_c");
        RaidsService().MarkRaidAsCompleted(*first);
        RaidsService().SetCurrentMissionRaid(second);
        return MakeGroup("Forest", {first, second, third});
    }

    // These three stay null until ThreeRaids has run, so a test that dereferences them must call
    // it first.
    StaticRaidData* first = nullptr;
    StaticRaidData* second = nullptr;
    StaticRaidData* third = nullptr;
};

TEST_F(RaidSelectionDisplayTest, RowsReadCompletedNextTargetAndLockedInTheGroupsOrder)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    RaidGroup& group = ThreeRaids();
    // The group's name is read inside the handler, at the moment Opened is raised, and not after
    // Show returns. Comparing with a list of one name also proves that the event came exactly
    // once.
    std::vector<std::string> seenAtOpened;
    window.Opened.Subscribe([&](UI::BaseDisplayWindow&)
                            { seenAtOpened.push_back(window.CurrentRaidsData()->FancyGroupName()); });

    window.Show(group);

    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(seenAtOpened, std::vector<std::string>{"Forest"}) << "the group is set before Opened";
    // An assertion that stops the test, because the loop and the checks below index rows 0 to 2.
    ASSERT_EQ(window.VisibleRaidDisplays().size(), 3u);
    struct Expected
    {
        RaidStatus status;
        const char* level;
        bool block, completedIcon, playIcon;
    };
    // One line per row, in the group's order. A locked row keeps its play icon and lies under the
    // block, so the block and not the icon tells it from the next target; the completed icon
    // replaces the play icon on a finished raid.
    const Expected expected[] = {{RaidStatus::Completed, "LEVEL 1", false, true, false},
                                 {RaidStatus::NextTarget, "LEVEL 2", false, false, true},
                                 {RaidStatus::NotAvailable, "LEVEL 3", true, false, true}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const RaidInfoDisplay& row = *window.VisibleRaidDisplays()[i];
        SCOPED_TRACE(expected[i].level);
        EXPECT_EQ(row.Status(), expected[i].status);
        // Compares addresses, so the row must refer to the group's own raid object and not to an
        // equal copy.
        EXPECT_EQ(row.RaidData(), group.Raids()[i].Get());
        EXPECT_EQ(TextOf(row, "Level").GetText(), expected[i].level);
        EXPECT_EQ(Active(row, "Block"), expected[i].block);
        EXPECT_EQ(Active(row, "Enter/CompletedIcon"), expected[i].completedIcon);
        EXPECT_EQ(Active(row, "Enter/PlayIcon"), expected[i].playIcon);
        EXPECT_TRUE(row.GetGameObject().ActiveSelf());
    }
    const engine::Text& done = TextOf(*window.VisibleRaidDisplays()[0], "Difficulty");
    EXPECT_EQ(done.GetText(), "COMPLETED");
    EXPECT_EQ(done.GetColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // The label's own colour is black here, while the white belongs to the tag inside the text.
    // The two are therefore checked separately.
    const engine::Text& next = TextOf(*window.VisibleRaidDisplays()[1], "Difficulty");
    EXPECT_EQ(next.GetText(), "DIFFICULTY: <color=#FFFFFF></color>") << "a made-up raid has a white, unnamed level";
    EXPECT_EQ(next.GetColor(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // The highlighted row is the one with the NextTarget status, here index 1.
    EXPECT_EQ(window.HighlightedRaidDisplay(), window.VisibleRaidDisplays()[1].Get());
    EXPECT_EQ(window.CompletedCount(), 1);
    EXPECT_EQ(TextOf(window, "Panel/Name").GetText(), "Forest");
    // The one completed raid over the three of the group.
    EXPECT_EQ(TextOf(window, "Panel/Progress/Label").GetText(), "1/3");
}

TEST_F(RaidSelectionDisplayTest, AMissionRaidDoneBeforeReadsCompletedAndNothingIsHighlighted)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    StaticRaidData& raid = MakeRaid("ui_raid_done");
    // The same raid gets both marks, and completion wins over being the mission's target. With no
    // row left as NextTarget there is nothing to highlight, hence the null below.
    RaidsService().MarkRaidAsCompleted(raid);
    RaidsService().SetCurrentMissionRaid(&raid);
    window.Show(MakeGroup("Hills", {&raid}));
    ASSERT_EQ(window.VisibleRaidDisplays().size(), 1u);
    EXPECT_EQ(window.VisibleRaidDisplays()[0]->Status(), RaidStatus::Completed);
    EXPECT_EQ(window.HighlightedRaidDisplay(), nullptr);
}

TEST_F(RaidSelectionDisplayTest, ALockedRowIsRefusedWithItsNoticeAndOpenRowsAreHandedOnWithAClick)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    RaidGroup& group = ThreeRaids();
    // The notice is held by reference from before the first Show, so the checks before and after
    // the press look at the same displayer.
    const Displayer::BaseDisplayer& notice = *window.NotAvailableRaidMessage();
    ASSERT_TRUE(notice.IsHidden()) << "hidden by the window at start";

    window.Show(group);
    // Index 2 is the locked raid. Its press must leave three things untouched: the window stays
    // open, `entered` stays empty and no click is recorded.
    window.VisibleRaidDisplays()[2]->EnterRaidButton()->onClick.Raise();
    EXPECT_TRUE(window.IsOpened()) << "the window stays";
    EXPECT_FALSE(notice.IsHidden()) << "the notice shows";
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(clicks->clicks.empty()) << "no sound for a refusal";

    // Row 0 is completed and row 1 is the next target, and both can be entered. The first pass
    // calls Show on a window still open from the refusal, the second on one closed by the first
    // pass, so both ways of showing are covered.
    for (const std::size_t row : {std::size_t{0}, std::size_t{1}})
    {
        SCOPED_TRACE(row);
        // Both recorders are emptied for each pass, so the one-element lists below count this
        // press alone.
        entered.clear();
        clicks->clicks.clear();
        window.Show(group);
        window.VisibleRaidDisplays()[row]->EnterRaidButton()->onClick.Raise();
        EXPECT_FALSE(window.IsOpened());
        EXPECT_EQ(entered, std::vector<StaticRaidData*>{group.Raids()[row].Get()});
        // The recorder stores true for an ordinary click and false for the failed one that the
        // close button gives.
        EXPECT_EQ(clicks->clicks, std::vector<bool>{true});
        EXPECT_TRUE(window.VisibleRaidDisplays().empty()) << "the rows went back when the window closed";
    }
}

TEST_F(RaidSelectionDisplayTest, TheCloseButtonClicksFailedAndClosesAndTheRowsAndIconsAreReusedInOrder)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    RaidGroup& group = ThreeRaids();
    std::vector<bool> closedWhileOpen;
    window.Closed.Subscribe([&](UI::BaseDisplayWindow& closed) { closedWhileOpen.push_back(closed.IsOpened()); });

    window.Show(group);
    // A copy of the list, because closing empties the window's own. The copied references still
    // lead to the pooled rows, which are switched off and not destroyed.
    const std::vector<engine::Ref<RaidInfoDisplay>> firstRows = window.VisibleRaidDisplays();
    window.CloseButton()->onClick.Raise();
    EXPECT_FALSE(window.IsOpened());
    EXPECT_EQ(closedWhileOpen, std::vector<bool>{false}) << "listeners see the window closed";
    EXPECT_EQ(clicks->clicks, std::vector<bool>{false});
    for (const auto& row : firstRows)
        EXPECT_FALSE(row->GetGameObject().ActiveSelf());

    window.Show(group);
    // Equality of the lists covers order as well as membership. A pool that gave back the last
    // returned row first could yield C, B, A here and would fail.
    EXPECT_EQ(window.VisibleRaidDisplays(), firstRows) << "the pool hands the rows back in their order";
}

TEST_F(RaidSelectionDisplayTest, ARowShowsOneIconPerRewardAndGivesThemBackWhenReleased)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    // The content's camp raid pays in several kinds.
    StaticRaidData& camp = Raid();
    // Without this check a raid that pays nothing would let the loop below pass with no icon
    // compared.
    ASSERT_FALSE(camp.ResultResources().empty());
    window.Show(MakeGroup("Camp", {&camp}));
    // This reference is still used after the window has closed, which works because the row goes
    // back to the pool and lives on.
    const RaidInfoDisplay& row = *window.VisibleRaidDisplays()[0];
    ASSERT_EQ(row.ShowedIcons().size(), camp.ResultResources().size());
    for (std::size_t i = 0; i < camp.ResultResources().size(); ++i)
    {
        EXPECT_EQ(row.ShowedIcons()[i]->ResourceType(), camp.ResultResources()[i].ResourceType.Get());
        EXPECT_EQ(row.ShowedIcons()[i]->Amount(), camp.ResultResources()[i].Amount);
        // The icons must hang directly under the Rewards object of this very row, which is checked
        // by comparing the addresses of the two game objects.
        EXPECT_EQ(&row.ShowedIcons()[i]->GetTransform().Parent()->GetGameObject(),
                  &row.GetTransform().Find("Rewards")->GetGameObject());
    }
    // Copied before the row lets go of its icons; afterwards ShowedIcons is empty and could no
    // longer lead to them.
    const std::vector<engine::Ref<UI::StoredResources::StoredResourceDisplay>> icons = row.ShowedIcons();
    window.HideImmediate();
    EXPECT_TRUE(row.ShowedIcons().empty());
    for (const auto& icon : icons)
        EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    // Releasing a row clears its icons but not its texts, so the required power can still be read
    // after closing.
    EXPECT_EQ(TextOf(row, "Power").GetText(), std::to_string(camp.RequiredPower()));
}

TEST_F(RaidSelectionDisplayTest, TheGoingTimeIsWholeSecondsRoundedHalfToEven)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    // The hours part appears once there is a full hour: 75 seconds is 01:15, while 3725 is 3600 +
    // 120 + 5 and reads 01:02:05. The two halves tell the rounding rule apart: 2.5 goes down to 2
    // and 3.5 up to 4, where rounding half up would give 3 for the first.
    const struct
    {
        float seconds;
        const char* shown;
    } cases[] = {{75.0f, "01:15"}, {0.0f, "00:00"}, {3725.0f, "01:02:05"}, {2.5f, "00:02"}, {3.5f, "00:04"}};
    std::vector<StaticRaidData*> list;
    // The growing list numbers the raids, ui_time_0 to ui_time_4, so their names differ and their
    // order matches the cases.
    for (const auto& c : cases)
        list.push_back(&MakeRaid("ui_time_" + std::to_string(list.size()), 10, c.seconds));
    window.Show(MakeGroup("Times", list));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(TextOf(*window.VisibleRaidDisplays()[i], "Time").GetText(), cases[i].shown) << cases[i].seconds;
}

TEST_F(RaidSelectionDisplayTest, TryGetRaidDisplayFindsTheShownGroupsRowsOnly)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    RaidGroup& group = ThreeRaids();
    // Made like the others but put in no group, so a lookup that searched beyond the shown rows
    // would be noticed.
    StaticRaidData& outside = MakeRaid("ui_raid_elsewhere");
    EXPECT_EQ(window.TryGetRaidDisplay(*second), nullptr) << "nothing shown yet";
    window.Show(group);
    EXPECT_EQ(window.TryGetRaidDisplay(*second), window.VisibleRaidDisplays()[1].Get());
    EXPECT_EQ(window.TryGetRaidDisplay(*third), window.VisibleRaidDisplays()[2].Get());
    EXPECT_EQ(window.TryGetRaidDisplay(outside), nullptr);
    window.HideImmediate();
    EXPECT_EQ(window.TryGetRaidDisplay(*second), nullptr) << "no row once closed";
    // Closing gives back the rows but leaves CurrentRaidsData set, so that pointer does not tell
    // whether the window is open.
    EXPECT_EQ(window.CurrentRaidsData(), &group) << "the group is kept";
}

TEST_F(RaidSelectionDisplayTest, AGroupsMissingRaidIsLeftOutWithAWarningAndTheOtherRowsStillFound)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    StaticRaidData& a = MakeRaid("ui_gap_a");
    StaticRaidData& b = MakeRaid("ui_gap_b");
    // Messages from the setup are dropped, so the count below covers the Show call alone.
    t->Logs().Clear();
    // The gap sits in the middle on purpose. Raid b has place 2 in the group but index 1 among the
    // rows, so finding its row by its place in the group would miss it, while its level still
    // comes from that place: 2 + 1 = 3.
    window.Show(MakeGroup("Gap", {&a, nullptr, &b}));
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 1) << t->DumpLogs();
    ASSERT_EQ(window.VisibleRaidDisplays().size(), 2u);
    EXPECT_EQ(window.TryGetRaidDisplay(b), window.VisibleRaidDisplays()[1].Get());
    EXPECT_EQ(TextOf(*window.VisibleRaidDisplays()[1], "Level").GetText(), "LEVEL 3") << "levels keep their place";
}

TEST_F(RaidSelectionDisplayTest, TheEnergyCounterFollowsBreadOnlyWhileTheWindowLives)
{
    Start();
    SelectionDisplay& window = MakeSelection();
    window.Show(ThreeRaids());
    WorldResources::WorldResourceType& bread = *Storage().AllGameResources()->BreadResource();
    const std::string cap = "/" + std::to_string(bread.MaxItemsInStorage());
    // Read before anything is added, so the expected text is worked out from the real starting
    // stock and no fixed number is assumed.
    const int before = Storage().StoredResourcesCountOfType(bread);
    EXPECT_EQ(window.EnergyAmountText(), std::to_string(before) + cap);

    MetaStorages::IMetaStorage* into = nullptr;
    ASSERT_TRUE(Storage().TryAddResource(bread, into));
    EXPECT_EQ(window.EnergyAmountText(), std::to_string(before + 1) + cap);
    EXPECT_EQ(TextOf(window, "Panel/Energy").GetText(), window.EnergyAmountText());

    // Another kind leaves the counter alone: a mark on the label stays.
    engine::Text& label = TextOf(window, "Panel/Energy");
    // Any refresh of the counter would overwrite this text, so the mark surviving shows that the
    // label was not written at all, not even with the same value.
    label.SetText("mark");
    int others = 0;
    for (const auto& kind : Storage().AllGameResources()->AllResourcesAsSpan())
        if (kind && kind.Get() != &bread && Storage().TryAddResource(*kind, into))
            ++others;
    // At least one other kind must really have been stored, otherwise the mark would have survived
    // without being put to the test.
    ASSERT_GT(others, 0);
    EXPECT_EQ(label.GetText(), "mark");
}

} // namespace
