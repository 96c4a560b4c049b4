// The raid-window analytics triggers over the main city's own map windows: each reports when its window shows,
// or starts, its raid (or its raid's group), and not for another.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/sdk/Analytics/Triggers/AdditionalLevelAnalytic.h"
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"
#include "game/sdk/Analytics/Triggers/RaidMapStartedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/RaidSelectionOpenedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/RaidTeamSelectionOpenedAnalyticEvent.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Core::AnalyticsAndAdvertisement;
using Quorvane::Core::Raids::StaticRaidGroupData;

// The numeric values index the name table in RaidKindName, so a kind added or moved here needs the
// same change there, and in the list of values the suite is instantiated with.
enum class RaidKind
{
    Started,
    SetupOpened,
    SelectionOpened,
};

// Runs the same scenario once per kind: MakeChain wires one trigger to the raid camp, the test
// shows windows, and Reports() counts what reached the log.
class RaidTriggersTest : public RaidsFixture, public ::testing::WithParamInterface<RaidKind>
{
protected:
    // Looked up anew on each call and dereferenced without a check, so it may be used only while
    // the main canvas is registered with the level services.
    static Quorvane::UI::Map::GlobalMapUI& MapUi()
    {
        return *Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::UI::MainCanvas>()->GlobalMapUI();
    }

    // One chain of one trigger of the kind, watching the raid camp.
    void MakeChain(RaidKind kind, StaticRaidData& camp)
    {
        engine::Scene& scene = *(*t)->Scenes().ActiveScene();
        // The name serves twice: it appears in the logged report that Reports() looks for, and it
        // is the key of the saved mark read at the end of the test.
        SetField(data, "_eventContextName", std::string("raid_kind_test"));
        engine::GameObject& object = scene.CreateGameObject("RaidTrigger");
        // The branches set the field that is particular to their kind; the fields shared through
        // the base class are set once below, through this pointer.
        AdditionalAnalyticEvent* trigger = nullptr;
        if (kind == RaidKind::Started)
        {
            auto& started = object.AddComponent<RaidMapStartedAnalyticEvent>();
            SetField(started, "_raidToSetupData", engine::Ref<StaticRaidData>(camp));
            trigger = &started;
        }
        else if (kind == RaidKind::SetupOpened)
        {
            auto& opened = object.AddComponent<RaidTeamSelectionOpenedAnalyticEvent>();
            SetField(opened, "_raidToSetupData", engine::Ref<StaticRaidData>(camp));
            trigger = &opened;
        }
        else
        {
            auto& opened = object.AddComponent<RaidSelectionOpenedAnalyticEvent>();
            // This trigger too is given a raid, although its window shows a raid group; what has
            // to match is the group the raid belongs to.
            SetField(opened, "_raidDataToCheck", engine::Ref<StaticRaidData>(camp));
            trigger = &opened;
        }
        SetField(*trigger, "_eventData", engine::Ref<AnalyticsEventData>(data));
        auto& chain = scene.CreateGameObject("Chain").AddComponent<AdditionalLevelAnalytic>();
        SetField(chain, "_eventType", AnalyticEventType::FirstTutorialUserEvent);
        SetField(chain, "_additionalAnalytics",
                 std::vector<engine::Ref<AdditionalAnalyticEvent>>{engine::Ref<AdditionalAnalyticEvent>(trigger)});
        // The final trigger must also be listed among the chain's triggers, so the single trigger
        // stands in both places.
        SetField(chain, "_finalEvent", engine::Ref<AdditionalAnalyticEvent>(trigger));
    }

    // Counts over the whole log and consumes nothing, so each expectation is a total since the
    // start, not the number of reports since the last check.
    int Reports() const
    {
        int count = 0;
        // The whole message must be equal, colour tags included. A change in the wording gives 0,
        // which the first expectation would accept and only the second would notice.
        for (const std::string& message : t->Messages(engine::LogLevel::Message))
            count += message == "<color=\"yellow\"><b>Custom Event Raised! raid_kind_test. Event Type: "
                                "FirstTutorialUserEvent</b></color>";
        return count;
    }

    // A member rather than a local of MakeChain, because the chain starts on a later frame, after
    // that method has returned.
    AnalyticsEventData data;
};

TEST_P(RaidTriggersTest, AKindReportsOnlyForItsRaid)
{
    Start();
    t->Step(2);
    StaticRaidData& camp = Raid();
    StaticRaidData& watchtower = Raid("raids/RaidWatchtower");
    auto forest = engine::AssetDatabase::Current().Load<StaticRaidGroupData>("raids/Forest");
    // The selection case rests on this: the trigger watches the camp, while the window is opened
    // with the forest group.
    ASSERT_EQ(camp.RaidGroup(), forest.Get());
    StaticRaidGroupData otherGroup;
    MakeChain(GetParam(), camp);
    t->Step();
    Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>()->ActivateMap();
    t->Step(2);

    // Started raises the setup window's event directly and starts no real raid. The other two
    // kinds open a window and hide it at once, so that the next call shows it anew.
    const auto show = [&](bool matching)
    {
        switch (GetParam())
        {
        case RaidKind::Started: MapUi().RaidSetupDisplay()->RaidStarted.Raise(matching ? camp : watchtower); break;
        case RaidKind::SetupOpened:
            MapUi().ShowRaidSetupOrProgress(matching ? camp : watchtower);
            MapUi().RaidSetupDisplay()->HideImmediate();
            break;
        case RaidKind::SelectionOpened:
            MapUi().ShowSelectRaid(matching ? *forest : otherGroup);
            MapUi().RaidSelectionDisplay()->HideImmediate();
            break;
        }
    };
    // The wrong raid has to come first: a trigger that has reported stays silent, so after a
    // matching show this check would pass whatever the trigger compares.
    show(false);
    EXPECT_EQ(Reports(), 0) << t->DumpLogs();
    show(true);
    show(true);
    EXPECT_EQ(Reports(), 1) << t->DumpLogs();
    EXPECT_TRUE(Global().GetBool("raid_kind_test", false));
}

std::string RaidKindName(const ::testing::TestParamInfo<RaidKind>& info)
{
    static const char* names[] = {"Started", "SetupOpened", "SelectionOpened"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Triggers, RaidTriggersTest,
                         ::testing::Values(RaidKind::Started, RaidKind::SetupOpened, RaidKind::SelectionOpened),
                         RaidKindName);

} // namespace
} // namespace QuorvaneTests
