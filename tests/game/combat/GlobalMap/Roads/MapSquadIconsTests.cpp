// The raid icons on the map: one icon and route line per running raid, placed by the raid's stage along the
// route from the main city over B to C (length 7), tapped for the raid's progress, and given back to their
// pools when the raid ends.

#include "engine/render/LineRenderer.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"
#include "game/combat/GlobalMap/Roads/MapSquadIcons.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "tests/game/combat/GlobalMap/Roads/RoadsFixture.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Combat::Raid::ActiveRaidData;
using Quorvane::Combat::Raid::RaidState;
using Quorvane::Core::Raids::StaticRaidData;
using Quorvane::Map::GlobalMapSquadIcon;
using Quorvane::Map::Roads::MapRoadLineVisualization;
using Quorvane::Map::Roads::MapSquadIcons;

// Checks the raid icons on a small map with a single route, city to B to C, using raids whose
// elapsed time is set by hand. A test makes a raid with Raid(), hands it to OnRaidStarted, and
// then reads the icon and line that appear at matching positions in ActiveIcons and ActiveLines.
// RemoveSquadIcon ends a raid's display and returns both objects for reuse. Nothing advances by
// itself: a raid's time moves through its Update, and the icon follows at UpdateIcons.
class MapSquadIconsTest : public RoadsFixture
{
protected:
    // The points and the shared raid are already built when this body runs, because default member
    // initializers come first. The roads must be in the graph before the icons are constructed
    // over it.
    MapSquadIconsTest()
    {
        Road("AB", city, b, {{0, 0, 0}, {3, 0, 0}});
        Road("BC", b, forest, {{3, 0, 0}, {3, 4, 0}});
        BuildGraph();

        sounds = &Scene().CreateGameObject("Sounds").AddComponent<RecordingAudioPlayer>();
        engine::GameObject& iconObject = Scene().CreateGameObject("IconTemplate");
        iconTemplate = &iconObject.AddComponent<GlobalMapSquadIcon>();
        engine::GameObject& lineObject = Scene().CreateGameObject("LineTemplate");
        auto& lineRenderer = lineObject.AddComponent<engine::LineRenderer>();
        lineTemplate = &lineObject.AddComponent<MapRoadLineVisualization>();
        SetField(*lineTemplate, "_lineRenderer", engine::Ref<engine::LineRenderer>(lineRenderer));
        // The templates are switched off so that they do not show on the map themselves; the tests
        // check that icons and lines in use are active.
        iconObject.SetActive(false);
        lineObject.SetActive(false);

        // The callback wires an icon to the recording player and to the requested list, so a tap
        // leaves a trace in both.
        icons.Initialize(iconTemplate, lineTemplate, map->GetTransform(),
                         [this](GlobalMapSquadIcon& icon)
                         { icon.Construct(*sounds, [this](StaticRaidData& raid) { requested.push_back(&raid); }); });
        // The raid is matched by address, not by name: another StaticRaidData object gets a null
        // point, even with equal contents.
        icons.Construct(*graph, city,
                        [this](const StaticRaidData& raid) { return &raid == forestRaid.get() ? &forest : nullptr; });
        forestRaid->SetName("raid_camp");
    }

    // A raid of the forest (15 s out, 10 s raiding, 15 s back) that has run `passedTime` seconds.
    ActiveRaidData& Raid(float passedTime)
    {
        // Each raid is held through a pointer, so the returned reference stays valid when the
        // vector grows with later calls.
        raids.push_back(std::make_unique<ActiveRaidData>(*forestRaid, passedTime, false,
                                                         std::vector<ActiveRaidData::MemberPtr>{},
                                                         Quorvane::Combat::Raid::ActiveRaidSavedData{}));
        return *raids.back();
    }

    engine::Component& city = Point("MainCity", {0, 0, 0});
    engine::Component& b = Point("Sandbox", {3, 0, 0});
    engine::Component& forest = Point("Forest", {3, 4, 0});
    RecordingAudioPlayer* sounds = nullptr;
    GlobalMapSquadIcon* iconTemplate = nullptr;
    MapRoadLineVisualization* lineTemplate = nullptr;
    std::shared_ptr<StaticRaidData> forestRaid = std::make_shared<StaticRaidData>();
    std::vector<std::unique_ptr<ActiveRaidData>> raids;
    std::vector<StaticRaidData*> requested;
    // Declared last and so destroyed first: the raids that the icons point to are still alive at
    // that moment.
    MapSquadIcons icons;
};

// One moment in a raid's run. The route fraction is measured from the city in both directions, so
// it falls again on the way back, and the time left is that of the current stage, not of the whole
// raid.
struct StageCase
{
    const char* name;
    float passedTime;
    RaidState state;
    float routeFraction;
    float timeLeft;
};

TEST_F(MapSquadIconsTest, AnIconStandsWhereItsRaidsStageHasBroughtIt)
{
    // Out: 4.5 of 15 s is 0.3, leaving 10.5 s. Raiding: 20 s is 5 s into the 10 s stage, leaving 5
    // s. Back: 28.75 s is 3.75 s past the 25 s mark, a quarter of 15 s, so the icon stands at 0.75
    // with 11.25 s left.
    const StageCase cases[] = {
        {"30 % out", 4.5f, RaidState::GoingToTarget, 0.3f, 10.5f},
        {"raiding", 20.0f, RaidState::Raiding, 1.0f, 5.0f},
        {"25 % back", 28.75f, RaidState::ReturningToCity, 0.75f, 11.25f},
    };
    for (const StageCase& stage : cases)
    {
        SCOPED_TRACE(stage.name);
        ActiveRaidData& raid = Raid(stage.passedTime);
        ASSERT_EQ(raid.CurrentState(), stage.state);
        icons.OnRaidStarted(raid);
        // A new icon joins at the end, and none is removed here, so after the loop the icons stand
        // in the order of the cases.
        GlobalMapSquadIcon& icon = *icons.ActiveIcons().back();

        EXPECT_EQ(icon.Raid(), &raid);
        EXPECT_EQ(icon.StartPoint(), &city);
        EXPECT_EQ(icon.TargetPoint(), &forest);
        EXPECT_NEAR(icon.PathToFollow().TotalDistance(), 7.0f, 1e-3f);
        // This expectation comes from the icon's own path, so it would miss a wrong path; the
        // fixed positions after the loop cover that.
        engine::Vector3 expected{0.0f};
        engine::Vector3 direction{0.0f};
        icon.PathToFollow().SamplePointByDistance(stage.routeFraction * 7.0f, expected, direction);
        ExpectNear(icon.GetTransform().Position(), expected);
        EXPECT_NEAR(icon.TimeLeft(), stage.timeLeft, 1e-4f);
        EXPECT_TRUE(icon.IsTimeLeftShown());
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    }
    // 30 % of 7 is 2.1 along A–B; at the point is C itself; 75 % back is 5.25, 2.25 up B–C.
    ExpectNear(icons.ActiveIcons()[0]->GetTransform().Position(), MapOrigin + engine::Vector3{2.1f, 0, 0});
    ExpectNear(icons.ActiveIcons()[1]->GetTransform().Position(), MapOrigin + engine::Vector3{3, 4, 0});
    ExpectNear(icons.ActiveIcons()[2]->GetTransform().Position(), MapOrigin + engine::Vector3{3, 2.25f, 0});

    // Time moves the icons at the next update only.
    raids[0]->Update(3.0f);
    ExpectNear(icons.ActiveIcons()[0]->GetTransform().Position(), MapOrigin + engine::Vector3{2.1f, 0, 0});
    // The raid is now at 7.5 s of 15, halfway: 3.5 of 7 is the 3 units to B plus 0.5 towards C,
    // with 7.5 s left.
    icons.UpdateIcons();
    ExpectNear(icons.ActiveIcons()[0]->GetTransform().Position(), MapOrigin + engine::Vector3{3, 0.5f, 0});
    EXPECT_NEAR(icons.ActiveIcons()[0]->TimeLeft(), 7.5f, 1e-4f);
}

TEST_F(MapSquadIconsTest, TheLineDrawsTheIconsRoute)
{
    icons.OnRaidStarted(Raid(1.0f));
    ASSERT_EQ(icons.ActiveLines().size(), 1u);
    MapRoadLineVisualization& line = *icons.ActiveLines()[0];
    GlobalMapSquadIcon& icon = *icons.ActiveIcons()[0];
    EXPECT_EQ(line.SquadIcon(), &icon);
    EXPECT_TRUE(line.GetGameObject().ActiveSelf());
    const auto* renderer = line.GetGameObject().GetComponent<engine::LineRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Equal counts are required first, since the loop uses the line's index on the path's points
    // too.
    ASSERT_EQ(renderer->PositionCount(), icon.PathToFollow().PointsCount());
    for (int i = 0; i < renderer->PositionCount(); ++i)
        ExpectNear(renderer->GetPosition(i), icon.PathToFollow()[i]);
}

TEST_F(MapSquadIconsTest, ATapAsksForTheRaidsProgressOnlyWhileAttached)
{
    icons.OnRaidStarted(Raid(1.0f));
    GlobalMapSquadIcon& icon = *icons.ActiveIcons()[0];
    icon.Activate();
    EXPECT_EQ(sounds->clicks, std::vector<bool>{true});
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], forestRaid.get());

    icons.RemoveSquadIcon(*raids[0]);
    // The icon can still be tapped through this reference because removal only returns it to the
    // pool. Both counts staying at 1 shows that the tap is ignored.
    icon.Activate();
    EXPECT_EQ(sounds->clicks.size(), 1u);
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(MapSquadIconsTest, AnEndedRaidGivesItsIconAndLineBackAndTheNextRaidReusesThem)
{
    ActiveRaidData& first = Raid(1.0f);
    ActiveRaidData& second = Raid(2.0f);
    icons.OnRaidStarted(first);
    icons.OnRaidStarted(second);
    // Plain pointers are kept from before the removal, to recognise the same objects when they
    // come back.
    GlobalMapSquadIcon* firstIcon = icons.ActiveIcons()[0].Get();
    MapRoadLineVisualization* firstLine = icons.ActiveLines()[0].Get();

    icons.RemoveSquadIcon(first);
    ASSERT_EQ(icons.ActiveIcons().size(), 1u);
    ASSERT_EQ(icons.ActiveLines().size(), 1u);
    EXPECT_EQ(icons.ActiveIcons()[0]->Raid(), &second);
    // Removing the first pair must keep the two lists in step, so that index 0 now holds the
    // second raid's icon and line.
    EXPECT_EQ(icons.ActiveLines()[0]->SquadIcon(), icons.ActiveIcons()[0].Get());
    EXPECT_FALSE(firstIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(firstLine->GetGameObject().ActiveSelf());
    EXPECT_EQ(firstIcon->Raid(), nullptr);

    // A raid without an icon, and the same one again: nothing.
    icons.RemoveSquadIcon(first);
    EXPECT_EQ(icons.ActiveIcons().size(), 1u);

    ActiveRaidData& third = Raid(3.0f);
    icons.OnRaidStarted(third);
    // The reused icon is at the back, behind the second raid's, although it was the first one
    // made.
    EXPECT_EQ(icons.ActiveIcons().back().Get(), firstIcon);
    EXPECT_EQ(icons.ActiveLines().back().Get(), firstLine);
    EXPECT_EQ(firstIcon->Raid(), &third);
    EXPECT_TRUE(firstIcon->GetGameObject().ActiveSelf());
}

// Raids end in any order: each end takes its own raid's icon and line, every other icon keeps its raid and the line
// beside it, and a raid started twice over shows one icon.
TEST_F(MapSquadIconsTest, RaidsEndingInAnyOrderEachTakeTheirOwnIconAndLine)
{
    std::vector<ActiveRaidData*> running;
    for (int i = 0; i < 6; ++i)
    {
        running.push_back(&Raid(static_cast<float>(i)));
        icons.OnRaidStarted(*running.back());
    }
    // Raid 2 is started again while its icon is showing, so the count must stay at 6. It ends
    // fifth, and that single removal must leave no icon of it behind.
    icons.OnRaidStarted(*running[2]);
    ASSERT_EQ(icons.ActiveIcons().size(), 6u);

    for (const std::size_t ended : {1u, 0u, 3u, 5u, 2u, 4u})
    {
        SCOPED_TRACE(ended);
        GlobalMapSquadIcon* icon = nullptr;
        // Looked up by raid, not by index, because earlier removals may have changed the
        // positions.
        for (const auto& shown : icons.ActiveIcons())
            if (shown->Raid() == running[ended])
                icon = shown.Get();
        ASSERT_NE(icon, nullptr);
        icons.RemoveSquadIcon(*running[ended]);
        // A null entry marks the raid as ended for the checks below; the raid object itself lives
        // on in the fixture.
        running[ended] = nullptr;
        EXPECT_EQ(icon->Raid(), nullptr);
        EXPECT_FALSE(icon->GetGameObject().ActiveSelf());

        std::vector<const ActiveRaidData*> shown;
        ASSERT_EQ(icons.ActiveLines().size(), icons.ActiveIcons().size());
        for (std::size_t i = 0; i < icons.ActiveIcons().size(); ++i)
        {
            EXPECT_EQ(icons.ActiveLines()[i]->SquadIcon(), icons.ActiveIcons()[i].Get());
            shown.push_back(icons.ActiveIcons()[i]->Raid());
        }
        for (const ActiveRaidData* raid : running)
        {
            if (!raid)
                continue;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), raid), 1) << "a running raid keeps one icon";
        }
        // Together with the check above, an equal total rules out extra icons: each running raid
        // has one, and nothing else is shown.
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(std::count_if(
                                    running.begin(), running.end(), [](const ActiveRaidData* raid) { return raid; })));
    }
    EXPECT_TRUE(icons.ActiveIcons().empty());
    EXPECT_TRUE(icons.ActiveLines().empty());
}

TEST_F(MapSquadIconsTest, ARaidWhosePointTheMapLacksGetsNoIcon)
{
    // A separate object is enough to make the point lookup return null, as it knows only the
    // fixture's raid.
    auto otherRaid = std::make_shared<StaticRaidData>();
    ActiveRaidData other(*otherRaid, 0.0f, false, {}, {});
    icons.OnRaidStarted(other);
    EXPECT_TRUE(icons.ActiveIcons().empty());
    EXPECT_TRUE(icons.ActiveLines().empty());
}

} // namespace QuorvaneTests
