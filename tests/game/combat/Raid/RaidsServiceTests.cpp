/*
 * Drives the raids service through whole runs of the game and compares its events, the stock and
 * the stored text with exact values. Raids are either started in the run or seeded as saved text,
 * and time passes by frames, by skips or by a clock moved on before a start. Records are read at
 * the start, so seeding comes first; Restart begins a new run over the same store, after which
 * services and raids have to be fetched again. Many numbers rest on the raid camp's phases: 15 s
 * out, 10 s of raiding and 15 s back, 40 s in all.
 */
#include "engine/testing/AllocationCounter.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace Quorvane;
using Combat::Raid::ActiveRaidData;
using Combat::Raid::RaidState;
using engine::LogLevel;
using QuorvaneTests::RaidsFixture;

namespace
{

// What the service raised, with the second of the run it came at.
struct Journal
{
    std::vector<std::string> events;
    // Runs parallel to events: entry i is the text that was stored while event i was being raised.
    std::vector<std::string> textsAtEvents;

    // The handlers hold a pointer to this journal and a copy of the text function. The journal
    // must therefore stay where it is while the service can raise events, and it has to follow
    // before a raid starts to note that start.
    void Follow(RaidsFixture::Raids& raids, const std::function<std::string()>& text)
    {
        raids.ActiveRaidStarted().Subscribe([this, text](ActiveRaidData&) { Note("started", text); });
        raids.ActiveRaidReachedToPoint().Subscribe([this, text](ActiveRaidData&) { Note("arrived", text); });
        raids.ActiveRaidRaidingFinished().Subscribe([this, text](ActiveRaidData&) { Note("raided", text); });
        raids.ActiveRaidReturnedToCity().Subscribe([this, text](ActiveRaidData&) { Note("returned", text); });
    }
    void Note(const char* what, const std::function<std::string()>& text)
    {
        events.push_back(what);
        // Read inside the handler, so it shows what had been saved before the event went out. A
        // save made after the event would not show here.
        textsAtEvents.push_back(text());
    }
};

class RaidsServiceTest : public RaidsFixture
{
};

TEST_F(RaidsServiceTest, ARaidWithoutTheHeroArrivesRaidsAndReturnsPaidAtFifteenTwentyFiveAndFortySeconds)
{
    Start();
    StaticRaidData& raid = Raid();
    Journal journal;
    journal.Follow(RaidsService(), [this] { return RaidsText(); });
    const int stoneBefore = Stored("economy/Stone");
    ASSERT_GE(stoneBefore, 0);

    // The reference is used only until the raid returns, since the service then takes it out of
    // its list.
    ActiveRaidData& running = RaidsService().StartNewRaid(raid, false, {});
    EXPECT_EQ(journal.events, std::vector<std::string>{"started"});
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, 0))) << "saved at the start";

    // Each wait ends on the frame in which the next event arrives, at most one frame late. With 60
    // frames a second that is about 0.017 s, and the tolerance grows by 0.02 with each phase
    // because the overshoots add up.
    double passed = StepUntil([&] { return journal.events.size() == 2; });
    EXPECT_NEAR(passed, 15.0, 0.02);
    EXPECT_EQ(running.CurrentState(), RaidState::Raiding);
    passed += StepUntil([&] { return journal.events.size() == 3; });
    EXPECT_NEAR(passed, 25.0, 0.04);
    passed += StepUntil([&] { return journal.events.size() == 4; });
    EXPECT_NEAR(passed, 40.0, 0.06);

    EXPECT_EQ(journal.events, (std::vector<std::string>{"started", "arrived", "raided", "returned"}));
    // The record holds whole seconds, so a raid a fraction of a frame past 15 s is written as 15.
    EXPECT_EQ(journal.textsAtEvents[1], Text(Record("raid_camp", false, Now, 15))) << "each phase's end saves";
    EXPECT_EQ(journal.textsAtEvents[2], Text(Record("raid_camp", false, Now, 25)));
    EXPECT_EQ(journal.textsAtEvents[3], Text("")) << "returned: removed and saved before the event";
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5) << "the first reward, paid before the event";
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    // Two more seconds of frames, in which a second payment would show.
    t->Step(120);
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5) << "paid once";
    ExpectQuiet("the raid's road");
}

TEST_F(RaidsServiceTest, AReturnsRemovalAndPaymentReachTheStoreInOneCommit)
{
    // 45 s lie beyond the camp's 40, so the raid is loaded as done and comes back in the first
    // frame.
    SeedRaids(Text(Record("raid_camp", false, Now, 45)));
    Start();
    auto* saves = static_cast<Core::SaveLoad::DefaultSaveLoadSystem*>(
        Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    // Keeps the timed save out of the way, so that a commit in this test comes from a ForceSave.
    QuorvaneTests::SetField(*saves, "_delayBetweenSaves", 1000.0f);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    // Writes out whatever the start left waiting. The commits counted after it then belong to the
    // return alone.
    saves->ForceSave();
    const int commits = store->CommitCount();
    const int stoneBefore = Stored("economy/Stone");

    t->Step();
    ASSERT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5);
    EXPECT_EQ(store->CommitCount(), commits) << "nothing reached the store in the frame itself";
    // Were the removal and the payment committed apart, a quit between the two could pay a raid
    // twice or lose its reward.
    saves->ForceSave();
    EXPECT_EQ(store->CommitCount(), commits + 1) << "one commit holds both";

    // The new run has only the store to read from, so it shows that the one commit really held
    // both changes.
    Restart();
    EXPECT_TRUE(RaidsService().ActiveRaids().empty()) << "the removal";
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5) << "the payment";
}

TEST_F(RaidsServiceTest, SkippingEndsThePhaseAtOnceAndAHeroRaidLoadsItsSceneWhenItArrives)
{
    Start();
    Journal journal;
    journal.Follow(RaidsService(), [this] { return RaidsText(); });
    ActiveRaidData& alone = RaidsService().StartNewRaid(Raid(), false, {});
    // The skip works inside the call, without a frame: the time jumps from 0 to the 15 s at which
    // the way out ends, and the arrival is raised before the next line.
    alone.SkipWaitTime();
    EXPECT_EQ(alone.CurrentState(), RaidState::Raiding);
    EXPECT_FLOAT_EQ(alone.TotalPassedTime(), 15.0f);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"started", "arrived"}));
    EXPECT_FALSE(Changer().IsLoadingScene()) << "without the hero nothing loads";

    // A second raid to the same place while the first still runs: the service keeps them as
    // separate entries.
    ActiveRaidData& withHero = RaidsService().StartNewRaid(Raid(), true, {});
    withHero.SkipWaitTime();
    EXPECT_TRUE(Changer().IsLoadingScene()) << "the hero's raid scene loads at once";
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid(), &Raid());
    ASSERT_TRUE(StepUntilLoaded("Sandbox2"));
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid(), &Raid()) << "its raid scene keeps the raid played";

    // Frozen in raiding until its scene reports completion.
    const float frozen = withHero.TotalPassedTime();
    // Two seconds would not end the 10 s of raiding even if the raid ran on, so the state alone
    // proves little. The unchanged time below is what shows the freeze.
    t->Step(120);
    EXPECT_EQ(withHero.CurrentState(), RaidState::Raiding);
    EXPECT_FLOAT_EQ(withHero.TotalPassedTime(), frozen);
}

TEST_F(RaidsServiceTest, RaidsAndTheSaveTimerPauseFromALoadRequestUntilTheSceneHasLoaded)
{
    Start();
    ActiveRaidData& running = RaidsService().StartNewRaid(Raid(), false, {});
    t->Step(10);
    Changer().LoadScene(*engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox"));
    // Taken after the request and before any frame, so the samples below can be held against it
    // exactly.
    const float atRequest = running.TotalPassedTime();
    std::vector<float> duringLoad;
    while (Changer().IsLoadingScene())
    {
        t->Step();
        // The frame that finishes the load is left out, as the pause covers only the time in which
        // the changer still reports a load.
        if (Changer().IsLoadingScene())
            duringLoad.push_back(running.TotalPassedTime());
    }
    // Guards the loop below, which would pass without checking anything if the load had ended in
    // its first frame.
    ASSERT_FALSE(duringLoad.empty());
    for (float time : duringLoad)
        EXPECT_FLOAT_EQ(time, atRequest);
    // Rounded the way the saver does it. The ten frames before the request make about 0.17 s, so
    // the record reads 0.
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, static_cast<int>(std::nearbyint(atRequest)))))
        << "the load's end saves";
    t->Step();
    EXPECT_GT(running.TotalPassedTime(), atRequest) << "and the raid goes on";
    // The scene was asked for directly and not by a raid, so no raid counts as played in it.
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid(), nullptr);
}

TEST_F(RaidsServiceTest, SavedTextsAreByteExactRoundedHalvesToEvenAndReversedAtEachSaveAfterALoad)
{
    Start();
    RaidsService().SaveActiveRaids();
    // The texts in this test are written out by hand, which also checks the form that Text and
    // Record give them.
    EXPECT_EQ(RaidsText(), "{\"_activeRaidsSavedData\":[],\"_currentMissionRaid\":\"\"}");

    // A quarter second is exact in binary, so the sums land on the halves without error. The camp
    // runs 4 + 50 frames, 13.5 s, and the watchtower 50 frames, 12.5 s. Halves go to the even
    // number, so they are stored as 14 and 12, where rounding up would give 13 for the second.
    t->SetFrameTime(0.25f);
    RaidsService().StartNewRaid(Raid(), false, {});
    t->Step(4);
    RaidsService().StartNewRaid(Raid("raids/RaidWatchtower"), false, {});
    t->Step(50); // 13.5 s and 12.5 s
    RaidsService().SaveActiveRaids();
    EXPECT_EQ(RaidsText(), "{\"_activeRaidsSavedData\":[{\"RaidDataName\":\"raid_watchtower\",\"SoldiersInRaid\":[],"
                           "\"HasPlayer\":false,\"LastSavedTime\":638712864000000000,\"PassedTime\":12},"
                           "{\"RaidDataName\":\"raid_camp\",\"SoldiersInRaid\":[],\"HasPlayer\":false,"
                           "\"LastSavedTime\":638712864000000000,\"PassedTime\":14}],\"_currentMissionRaid\":\"\"}")
        << "the last running raid first";

    Restart();
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 2u);
    EXPECT_EQ(RaidsService().ActiveRaids()[0]->RaidToPlay().UniqueRaidKey(), "raid_watchtower") << "loaded in order";
    // The list was loaded as watchtower, camp, and a save writes from the last entry to the first,
    // so the camp now leads. The times are the whole seconds read back, as the clock did not move
    // between the runs.
    RaidsService().SaveActiveRaids();
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, 14) + "," + Record("raid_watchtower", false, Now, 12)))
        << "the next save reverses the order";
}

TEST_F(RaidsServiceTest, ASavedRecordKeepsItsSoldiersAndTheMissionRaidWhenSavedAgain)
{
    // The save lies 51833 s before the test clock's start, so the raid is long past its 40 s. It
    // is still listed below because no frame has been stepped since the start.
    const std::string saved =
        "{\"_activeRaidsSavedData\":[{\"RaidDataName\":\"raid_camp\",\"SoldiersInRaid\":[0,2],\"HasPlayer\":false,"
        "\"LastSavedTime\":638712345670000000,\"PassedTime\":14}],\"_currentMissionRaid\":\"raid_camp\"}";
    SeedRaids(saved);
    Start();
    ASSERT_NE(RaidsService().CurrentMissionRaid(), nullptr);
    EXPECT_EQ(RaidsService().CurrentMissionRaid()->UniqueRaidKey(), "raid_camp");
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    // No roster is seeded here, so the record keeps the ids as numbers whether or not a soldier
    // with that id is found.
    EXPECT_EQ(RaidsService().ActiveRaids()[0]->DataForSaving().SoldiersInRaid, (std::vector<int>{0, 2}));
    RaidsService().SaveActiveRaids();
    EXPECT_NE(RaidsText().find("\"SoldiersInRaid\":[0,2]"), std::string::npos) << RaidsText();
    EXPECT_NE(RaidsText().find("\"_currentMissionRaid\":\"raid_camp\""), std::string::npos);
}

// A saved raid and what it should be after the start. The expected time is passed + offline,
// except that a raid with the hero stops at 16 s, one second into raiding, to wait for him to play
// it.
struct CatchUpCase
{
    // Becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    bool hasPlayer;
    int passed;
    // Seconds from the save to the start; negative when the clock was set back.
    double offline;
    // Can be below zero: 3 s passed with the clock set back by 10 give -7, and the raid then has a
    // longer way ahead.
    float expectedTime;
    RaidState expectedState;
};

class RaidsCatchUpTest : public RaidsFixture, public ::testing::WithParamInterface<CatchUpCase>
{
};

TEST_P(RaidsCatchUpTest, ASavedRaidResumesByTheWallClock)
{
    const CatchUpCase& c = GetParam();
    // A clock set back: the save lies in the future.
    const std::int64_t saved = c.offline < 0 ? Now - static_cast<std::int64_t>(c.offline * 1e7) : Now;
    SeedRaids(Text(Record("raid_camp", c.hasPlayer, saved, c.passed)));
    // The start can only move the clock forward. A clock set back is therefore made by dating the
    // save later: -4 s becomes Now plus 40,000,000 ticks of 100 ns.
    Start(c.offline > 0 ? c.offline : 0.0);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u) << t->DumpLogs();
    const ActiveRaidData& raid = *RaidsService().ActiveRaids()[0];
    EXPECT_FLOAT_EQ(raid.TotalPassedTime(), c.expectedTime);
    EXPECT_EQ(raid.CurrentState(), c.expectedState);
    ActiveRaidData* ready = nullptr;
    // Ready means that the hero is along and the raid has arrived. A raid still on its way gives
    // false even with him.
    EXPECT_EQ(RaidsService().HasActiveAndReadyPlayerRaid(ready),
              c.hasPlayer && c.expectedState != RaidState::GoingToTarget);
}

// Worked through with the camp's limits of 15, 25 and 40 s: 10 + 3 = 13 is still on the way, 10 +
// 8 = 18 is raiding, and 10 + 3600 would be over but for the hero, who holds it at 16. Set back by
// 4 s, 10 becomes 6.
INSTANTIATE_TEST_SUITE_P(
    Raids, RaidsCatchUpTest,
    ::testing::Values(CatchUpCase{"ThreeSeconds", true, 10, 3.0, 13.0f, RaidState::GoingToTarget},
                      CatchUpCase{"AnHourWithTheHero", true, 10, 3600.0, 16.0f, RaidState::Raiding},
                      CatchUpCase{"EightSecondsWithoutTheHero", false, 10, 8.0, 18.0f, RaidState::Raiding},
                      CatchUpCase{"ClockSetBack", false, 10, -4.0, 6.0f, RaidState::GoingToTarget},
                      CatchUpCase{"ClockSetBackPastTheStart", false, 3, -10.0, -7.0f, RaidState::GoingToTarget}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

TEST_F(RaidsServiceTest, ARaidPastItsWholeTimeReturnsOnTheFirstFrameWithoutItsMiddleEvents)
{
    SeedRaids(Text(Record("raid_camp", false, Now, 5)));
    // 5 + 3600 s are far past the 40, so the raid goes straight to its last phase at loading. It
    // is still in the list because the return itself waits for a frame.
    Start(3600.0);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_EQ(RaidsService().ActiveRaids()[0]->CurrentState(), RaidState::ReturningToCity);
    Journal journal;
    journal.Follow(RaidsService(), [this] { return RaidsText(); });
    const int stoneBefore = Stored("economy/Stone");
    t->Step();
    // The journal began to listen before the frame that brings the raid back, so an arrival or end
    // of raiding raised in that frame would be noted too.
    EXPECT_EQ(journal.events, std::vector<std::string>{"returned"});
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5);
}

// The wall clock moved to the last years the store's ticks can hold: the caught-up time is clamped to the int
// range, not wrapped, so the raid is done at once and paid once.
TEST_F(RaidsServiceTest, AClockSetToTheYear9999FinishesTheRaidOnceInsteadOfWrappingItsTime)
{
    // The same raid twice, once alone and once with the hero, in the order in which they are
    // expected in the list below.
    SeedRaids(Text(Record("raid_camp", false, Now, 10) + "," + Record("raid_camp", true, Now, 10)));
    // The seconds from the test clock's start to the last tick, less a minute that leaves the
    // clock room for the frames stepped afterwards. The result is many times the largest int, so a
    // plain conversion to int could not hold it.
    const double toYear9999 =
        static_cast<double>(engine::Clock::MaxTicks - Now) / static_cast<double>(engine::Clock::TicksPerSecond) - 60.0;
    Start(toYear9999);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 2u) << t->DumpLogs();
    const ActiveRaidData& alone = *RaidsService().ActiveRaids()[0];
    EXPECT_EQ(alone.CurrentState(), RaidState::ReturningToCity);
    // The largest int is 2147483647, so a clamped time lies above this bound, while one that had
    // wrapped to a negative or small value would fail.
    EXPECT_GE(alone.TotalPassedTime(), 2.0e9f);
    EXPECT_FLOAT_EQ(RaidsService().ActiveRaids()[1]->TotalPassedTime(), 16.0f) << "the hero's raid waits in raiding";
    const int stoneBefore = Stored("economy/Stone");
    // Three frames instead of one, so that a payment repeated in a later frame would show.
    t->Step(3);
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 5) << "paid once";
    // The one left is the hero's, which the jump in time could not finish.
    EXPECT_EQ(RaidsService().ActiveRaids().size(), 1u);
}

struct BadTextCase
{
    const char* name;
    std::string text;
    // The raids still listed after the load, in the order read. Empty when nothing of the list
    // could be used.
    std::vector<std::string> keptKeys;
    // A part of the warning.
    std::string warning;
};

class RaidsBadTextTest : public RaidsFixture, public ::testing::WithParamInterface<BadTextCase>
{
};

TEST_P(RaidsBadTextTest, BadSavedDataWarnsKeepsTheRestAndTheTextAsReadOnce)
{
    const BadTextCase& c = GetParam();
    // The text goes in through the escaping of SeedGlobalTexts, so the game reads exactly these
    // bytes, broken or not.
    SeedRaids(c.text);
    Start();
    std::vector<std::string> keys;
    for (const auto& raid : RaidsService().ActiveRaids())
        keys.push_back(raid->RaidToPlay().UniqueRaidKey());
    EXPECT_EQ(keys, c.keptKeys);
    EXPECT_TRUE(t->HasLogContaining(LogLevel::Warning, c.warning)) << t->DumpLogs();
    EXPECT_EQ(t->CountLogs(LogLevel::Error), 0) << t->DumpLogs();
    // The backup has to equal the seeded text byte for byte, including the records that could
    // still be used.
    EXPECT_EQ(Global().GetString("active_raids_CORRUPTED", "<none>"), c.text) << "kept as read, once";
    // A second key would mean that one load had stored the same damage twice.
    EXPECT_EQ(Global().GetString("active_raids_CORRUPTED_2", "<none>"), "<none>");
    RaidsService().SaveActiveRaids();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the list.
    EXPECT_EQ(RaidsText().rfind("{\"_activeRaidsSavedData\":[", 0), 0u) << "the next save writes a sound text";
}

// Damage to the outer text or to the list loses every raid, while damage to one record loses that
// record alone. In MissingField record 0 lacks its time and record 1 is kept. The last case holds
// 4294967296, two to the power of 32: cut down to 32 bits it would pass for 0, so it has to be
// refused by its range.
INSTANTIATE_TEST_SUITE_P(
    Raids, RaidsBadTextTest,
    ::testing::Values(
        BadTextCase{"NotJson", "{\"_activeRaidsSavedData\":[{", {}, "\"active_raids\" is not a JSON object"},
        BadTextCase{"NotAnObject", "[1,2]", {}, "\"active_raids\" is not a JSON object"},
        BadTextCase{"ListNotAList",
                    "{\"_activeRaidsSavedData\":5,\"_currentMissionRaid\":\"\"}",
                    {},
                    "\"_activeRaidsSavedData\" is not a list"},
        BadTextCase{"MissingField",
                    "{\"_activeRaidsSavedData\":[{\"RaidDataName\":\"raid_watchtower\",\"SoldiersInRaid\":[],"
                    "\"HasPlayer\":false,\"LastSavedTime\":638712864000000000}," +
                        RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3) + "]}",
                    {"raid_camp"},
                    "record 0 ('raid_watchtower') has a missing or bad \"PassedTime\""},
        BadTextCase{"MistypedField",
                    RaidsFixture::Text(RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3) +
                                       ",{\"RaidDataName\":\"raid_camp\",\"SoldiersInRaid\":[1.5],\"HasPlayer\":"
                                       "false,\"LastSavedTime\":1,\"PassedTime\":2}"),
                    {"raid_camp"},
                    "record 1 ('raid_camp') has a missing or bad \"SoldiersInRaid\""},
        BadTextCase{"InvalidTicks",
                    RaidsFixture::Text(RaidsFixture::Record("raid_camp", true, -5, 3) + "," +
                                       RaidsFixture::Record("raid_watchtower", false, RaidsFixture::Now, 3)),
                    {"raid_watchtower"},
                    "record 0 ('raid_camp') has a missing or bad \"LastSavedTime\""},
        BadTextCase{"PassedTimeOutOfRange",
                    RaidsFixture::Text(
                        "{\"RaidDataName\":\"raid_camp\",\"SoldiersInRaid\":[],\"HasPlayer\":false,\"LastSavedTime\":"
                        "638712864000000000,\"PassedTime\":4294967296}"),
                    {},
                    "record 0 ('raid_camp') has a missing or bad \"PassedTime\""}),
    [](const ::testing::TestParamInfo<BadTextCase>& info) { return std::string(info.param.name); });

TEST_F(RaidsServiceTest, SoundTextsAndUnknownRaidsKeepNoBackup)
{
    // The first record is well formed and only its raid is unknown. That is changed content and
    // not damage, so there is a warning but no backup.
    SeedRaids(Text(Record("raid_gone", false, Now, 3) + "," + Record("raid_camp", false, Now, 3)));
    Start();
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_TRUE(t->HasLog(LogLevel::Warning, "Trying to load active raid with key 'raid_gone'. But "
                                             "AllGameRaidsContainer doesn't have any data with this key"));
    RaidsService().SaveActiveRaids();
    EXPECT_EQ(Global().GetString("active_raids_CORRUPTED", "<none>"), "<none>");
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, 3))) << "the unknown raid is gone at the next save";
}

// A roster of two hired soldiers, ids 0 and 1, as the roster saves it.
std::string TwoSoldiers()
{
    // Each id goes in twice, inside the name as S0 or S1 and bare as the number in _uniqueID,
    // which is what a raid's soldier list refers to.
    std::string members;
    for (const char* id : {"0", "1"})
        members += std::string(members.empty() ? "" : ",") + R"({"_name":"S)" + id +
                   R"(","_optionalUniqueKey":"","_uniqueID":)" + id +
                   R"(,"_level":1,"_data":"melee_1","_head":"head_a","_gainedXP":0,"_health":100})";
    return R"({"AllSquadMembers":[)" + members +
           R"(],"PlayerData":{"_name":"","_optionalUniqueKey":"","_uniqueID":0,"_level":0,"_data":"","_head":"",)"
           R"("_gainedXP":0,"_health":0}})";
}

// Saved raids that can't all be as they read, beside a sound roster: each mend warned of with what is kept, the
// text as read kept once where the data was damaged (not where the content changed), and the next save sound.
struct SavedRaidsMendCase
{
    const char* name;
    // One or more results of Record joined by commas, to be wrapped by Text together with the
    // mission.
    std::string records;
    const char* mission;
    // Their number has to match as well, so a warning too many fails the test just as a missing
    // one does.
    std::vector<std::string> warnings; // parts of the warnings about the records, in order
    std::string kept;                  // what the next save writes, the last running raid first
    const char* keptMission;
    bool backup;
};

// The game over saved raids beside a sound roster of soldiers 0 and 1, its counter at 2.
class BesideTwoSoldiersTest : public RaidsFixture
{
protected:
    void SeedBesideTwoSoldiers(const std::string& raids)
    {
        // Both texts go in with one call because they share the store's entry for global strings.
        SeedGlobalTexts({{"player_squad_data", TwoSoldiers()}, {"active_raids", raids}});
        // The next id to give out is 2, right after the soldiers 0 and 1, so the counter agrees
        // with the roster and causes no warning of its own.
        Seed("GLOBAL_INT_DATA", R"({"_items":[{"Key":"player_squad_next_uid","Value":2}]})");
    }
};

class SavedRaidsMendTest : public BesideTwoSoldiersTest, public ::testing::WithParamInterface<SavedRaidsMendCase>
{
};

TEST_P(SavedRaidsMendTest, EachMendIsWarnedOfWithWhatIsKept)
{
    const SavedRaidsMendCase& c = GetParam();
    const std::string text = Text(c.records, c.mission);
    SeedBesideTwoSoldiers(text);
    Start();

    std::vector<std::string> warnings;
    // The notice about the backup is left out here, as it comes on top of the warnings about the
    // records. Whether a backup was made is checked by its key further down.
    for (const auto& entry : t->Logs().Entries())
        if (entry.level == LogLevel::Warning && entry.message.find(" as read was kept under ") == std::string::npos)
            warnings.push_back(entry.message);
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << t->DumpLogs();
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i] << "\nwanted: " << c.warnings[i];
    EXPECT_EQ(t->CountLogs(LogLevel::Error), 0) << t->DumpLogs();
    EXPECT_EQ(Global().GetString("active_raids_CORRUPTED", "<none>"), c.backup ? text : "<none>");
    EXPECT_EQ(Global().GetString("active_raids_CORRUPTED_2", "<none>"), "<none>") << "kept once";
    RaidsService().SaveActiveRaids();
    // The mended records come out last raid first, and the text is compared whole, so a change to
    // any field that needed no mending would show too.
    EXPECT_EQ(RaidsText(), Text(c.kept, c.keptMission));

    t->Logs().Clear();
    // The second start reads what the save above wrote. A warning now would mean that a mend had
    // reached the running raids but not the stored text.
    Restart();
    EXPECT_EQ(t->CountLogs(LogLevel::Warning), 0) << "mended once: " << t->DumpLogs();
}

// This value fits an int, so unlike the out-of-range time among the bad texts it gets through the
// reading of the record and is mended instead of dropping the raid.
constexpr int Lowest = std::numeric_limits<int>::min();

// The record read first wins: it keeps a soldier or the hero whom a later one claims as well. With
// camp holding 0 and watchtower 0 and 1, watchtower goes on with 1 alone. A raid is dropped when
// earlier ones have taken all its soldiers, after one warning for each of them, so that case lists
// three. In each kept text of two records the order is the reverse of the seeded one.
INSTANTIATE_TEST_SUITE_P(
    Raids, SavedRaidsMendTest,
    ::testing::Values(
        SavedRaidsMendCase{"SoundRecords",
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0") + "," +
                               RaidsFixture::Record("raid_watchtower", true, RaidsFixture::Now, 4, "1"),
                           "",
                           {},
                           RaidsFixture::Record("raid_watchtower", true, RaidsFixture::Now, 4, "1") + "," +
                               RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0"),
                           "",
                           false},
        SavedRaidsMendCase{"PassedTimeAtTheIntsLowest",
                           RaidsFixture::Record("raid_camp", true, RaidsFixture::Now, Lowest, "0"),
                           "",
                           {"raid 'raid_camp' has the passed time -2147483648, no time a raid can have run; it "
                            "starts again from 0"},
                           RaidsFixture::Record("raid_camp", true, RaidsFixture::Now, 0, "0"),
                           "",
                           true},
        SavedRaidsMendCase{"ASoldierInTwoRaids",
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0") + "," +
                               RaidsFixture::Record("raid_watchtower", false, RaidsFixture::Now, 3, "0,1"),
                           "",
                           {"soldier 0 of raid 'raid_watchtower' is already in raid 'raid_camp'; he stays there"},
                           RaidsFixture::Record("raid_watchtower", false, RaidsFixture::Now, 3, "1") + "," +
                               RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0"),
                           "",
                           true},
        SavedRaidsMendCase{"ASoldierTwiceInOneRaid",
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "1,0,1"),
                           "",
                           {"soldier 1 is listed twice in raid 'raid_camp'; he goes once"},
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "1,0"),
                           "",
                           true},
        SavedRaidsMendCase{"TwoHeroRaids",
                           RaidsFixture::Record("raid_camp", true, RaidsFixture::Now, 3, "0") + "," +
                               RaidsFixture::Record("raid_watchtower", true, RaidsFixture::Now, 3, "1"),
                           "",
                           {"raid 'raid_watchtower' takes the hero, who is already in raid 'raid_camp'; it goes on "
                            "without him"},
                           RaidsFixture::Record("raid_watchtower", false, RaidsFixture::Now, 3, "1") + "," +
                               RaidsFixture::Record("raid_camp", true, RaidsFixture::Now, 3, "0"),
                           "",
                           true},
        SavedRaidsMendCase{"ARaidOfSoldiersAllInAnEarlierOne",
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0,1") + "," +
                               RaidsFixture::Record("raid_watchtower", false, RaidsFixture::Now, 3, "1,0"),
                           "",
                           {"soldier 1 of raid 'raid_watchtower' is already in raid 'raid_camp'",
                            "soldier 0 of raid 'raid_watchtower' is already in raid 'raid_camp'",
                            "raid 'raid_watchtower' has no one left who is not in an earlier raid; the record is "
                            "dropped"},
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0,1"),
                           "",
                           true},
        SavedRaidsMendCase{"AnUnknownMissionRaid",
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0"),
                           "raid_gone",
                           {"the mission raid 'raid_gone' names no raid of AllGameRaidsContainer; there is no "
                            "mission raid"},
                           RaidsFixture::Record("raid_camp", false, RaidsFixture::Now, 3, "0"),
                           "",
                           false}),
    [](const ::testing::TestParamInfo<SavedRaidsMendCase>& info) { return std::string(info.param.name); });

// Two raids that came back while the game was closed with the same soldier: only the first pays.
TEST_F(BesideTwoSoldiersTest, TwoRaidsBackWhileClosedWithOneSoldierPayOnce)
{
    // This first run only serves to read the stock before the raids. It is stopped again because
    // the seeded texts are read at the next start.
    Start();
    const int stone = Stored("economy/Stone");
    const int wood = Stored("economy/Wood");
    Stop();
    // Both records are long past their time, so each would pay if it were kept. Soldier 0 belongs
    // to the camp's raid, read first, which leaves the watchtower's without anyone and drops it.
    SeedBesideTwoSoldiers(
        Text(Record("raid_camp", false, Now, 3600, "0") + "," + Record("raid_watchtower", false, Now, 3600, "0")));
    Start();
    t->Step(3);
    EXPECT_EQ(Stored("economy/Stone"), stone + 5) << "the camp's first reward";
    EXPECT_EQ(Stored("economy/Wood"), wood) << "nothing of the watchtower's";
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
}

TEST_F(RaidsServiceTest, TheSecondRewardIsPaidOnceTheRaidWasCompleted)
{
    Start();
    StaticRaidData& raid = Raid();
    // The reward follows the stored completion count: 5 before the first completion, and 3 once it
    // stands at 1.
    ASSERT_EQ(raid.ResultResources().size(), 1u);
    EXPECT_EQ(raid.ResultResources()[0].Amount, 5);
    EXPECT_EQ(raid.RaidGroup()->FancyGroupName(), "Forest");
    EXPECT_EQ(raid.RaidGroup()->IndexOfRaid(&raid), 0);
    EXPECT_EQ(raid.DifficultyData().Name, "Easy");

    // Completion brings a running raid back, paid with the reward after the count.
    RaidsService().StartNewRaid(raid, false, {});
    const int stoneBefore = Stored("economy/Stone");
    std::vector<std::string> completed;
    RaidsService().RaidCompleted().Subscribe([&](StaticRaidData& data) { completed.push_back(data.UniqueRaidKey()); });
    // The count goes up before the running raid is brought back. In the opposite order the raid
    // would still pay the first reward, 5 instead of 3.
    RaidsService().MarkRaidAsCompleted(raid);
    EXPECT_EQ(Global().GetInt("raid_camp_completed", 0), 1);
    EXPECT_EQ(raid.ResultResources()[0].Amount, 3);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 3);
    EXPECT_EQ(completed, std::vector<std::string>{"raid_camp"});

    ActiveRaidData& again = RaidsService().StartNewRaid(raid, false, {});
    // One skip for each phase: out, raiding and back. The third brings the raid home, and the
    // reference is not used after it.
    for (int phase = 0; phase < 3; ++phase)
        again.SkipWaitTime();
    // Measured from before the completion: 3 for the raid it brought back and 3 for this one.
    EXPECT_EQ(Stored("economy/Stone"), stoneBefore + 6) << "later returns pay the second reward";
}

// From a scene of another type the way back is the main city: the boot's first-scene tests show it.
TEST_F(RaidsServiceTest, TheWayBackIsTheDefaultSceneTheRaidLeftFrom)
{
    Start();
    // With the hero along, the arrival forced by the skip requests the raid's scene, so there are
    // no 15 s to wait for.
    RaidsService().StartNewRaid(Raid(), true, {}).SkipWaitTime();
    ASSERT_TRUE(StepUntilLoaded("Sandbox2"));
    EXPECT_EQ(RaidsService().PreviousScene()->SceneName(), "MainCity");

    // The second argument has this raid played in another scene than the first. Were it the same
    // one, leaving it could not be told from staying.
    RaidsService().StartNewRaid(Raid("raids/RaidWatchtower", "Sandbox"), true, {}).SkipWaitTime();
    ASSERT_TRUE(StepUntilLoaded("Sandbox"));
    EXPECT_EQ(RaidsService().PreviousScene()->SceneName(), "Sandbox2") << "a Default side scene";
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid()->UniqueRaidKey(), "raid_watchtower");
}

TEST_F(RaidsServiceTest, TheRaidsSoldiersAreSavedByIdAndFoundInTheRosterAgainAtTheNextStart)
{
    Start();
    // Belongs to this run of the game only, so it is fetched again after the restart below.
    auto* roster = Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
    const auto& root = *roster->SquadProgressionData()->StartMeleeSoldier();
    std::vector<Combat::PlayerSquad::GlobalPlayerSquadData::MemberPtr> hired;
    for (const char* name : {"Ana", "Bo", "Cid"})
        hired.push_back(roster->AddNewSquadMember(name, "", root, *root.CharacterData()));
    // Leaves out the one in the middle. The ids were given from 0 up in the order of hiring, so
    // the record reads 0,2, and a soldier's place in the raid differs from his id.
    const std::vector<Combat::PlayerSquad::GlobalPlayerSquadData::MemberPtr> sent{hired[0], hired[2]};
    RaidsService().StartNewRaid(Raid(), true, sent);
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", true, Now, 0, "0,2")));
    EXPECT_TRUE(RaidsService().HasSoldierInActiveRaid(*hired[2]));
    EXPECT_FALSE(RaidsService().HasSoldierInActiveRaid(*hired[1])) << "the setup window offers him";

    Restart(3600.0);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    ActiveRaidData& resumed = *RaidsService().ActiveRaids()[0];
    // The record holds nothing but ids, so the names checked below can only come from the roster
    // loaded at this start.
    ASSERT_EQ(resumed.RaidMembers().size(), 2u);
    EXPECT_EQ(resumed.RaidMembers()[0]->Name(), "Ana");
    EXPECT_EQ(resumed.RaidMembers()[1]->Name(), "Cid");
    roster = Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
    // Selects the one soldier who is not in the raid, so the check below can tell a selection that
    // was replaced from one that was added to.
    roster->AddSelectedSoldier(roster->AllSquadMembers()[1]);
    RaidsService().ActivatePlayerActiveRaid(resumed);
    std::vector<int> selected;
    for (const auto& member : roster->SelectedSquadMembers())
        selected.push_back(member->UniqueID());
    EXPECT_EQ(selected, (std::vector<int>{0, 2})) << "the selection is the raid's, in its order";
}

TEST_F(RaidsServiceTest, ASavedSoldierTheRosterNoLongerHasIsSkippedAndHisIdKept)
{
    // No roster is seeded, so id 7 can't be found. The raid still goes on: only soldiers who are
    // already in an earlier raid can cost a record its place.
    SeedRaids(Text(Record("raid_camp", false, Now, 3, "7")));
    Start();
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_TRUE(RaidsService().ActiveRaids()[0]->RaidMembers().empty());
    EXPECT_EQ(t->CountLogs(LogLevel::Warning), 1) << "the roster's own warning: " << t->DumpLogs();
    RaidsService().SaveActiveRaids();
    // The members are empty but the id is written again, so a save after a failed lookup does not
    // lose whom the raid was sent with.
    EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, Now, 3, "7")));
}

TEST_F(RaidsServiceTest, TheMissionRaidIsSavedAtOnceAndRestoredAtTheNextStart)
{
    Start();
    std::vector<StaticRaidData*> changes;
    // The event passes a pointer because the mission raid can also be cleared, in which case there
    // is no raid to refer to.
    RaidsService().CurrentMissionRaidChanged().Subscribe([&](StaticRaidData* raid) { changes.push_back(raid); });
    RaidsService().SetCurrentMissionRaid(&Raid("raids/RaidWatchtower"));
    EXPECT_EQ(changes, std::vector<StaticRaidData*>{&Raid("raids/RaidWatchtower")});
    // There is no call to save in between: setting the mission raid outside a frame stores the
    // text at once.
    EXPECT_EQ(RaidsText(), Text("", "raid_watchtower"));
    Restart();
    ASSERT_NE(RaidsService().CurrentMissionRaid(), nullptr);
    EXPECT_EQ(RaidsService().CurrentMissionRaid()->UniqueRaidKey(), "raid_watchtower");
    // Ends the run before the store is seeded, so that the text is in place when the next start
    // reads it.
    Stop();

    SeedRaids(Text("", "raid_gone"));
    Start();
    EXPECT_EQ(RaidsService().CurrentMissionRaid(), nullptr);
    EXPECT_EQ(t->CountLogs(LogLevel::Warning), 1) << t->DumpLogs();
    EXPECT_TRUE(t->HasLogContaining(LogLevel::Warning, "the mission raid 'raid_gone' names no raid")) << t->DumpLogs();
}

TEST_F(RaidsServiceTest, HasActiveRaidFindsTheLatestOfTwoEntries)
{
    Start();
    RaidsService().StartNewRaid(Raid(), false, {});
    // Same raid as the first entry but with the hero, so the two can be told apart and the lookup
    // has a choice to make.
    ActiveRaidData& later = RaidsService().StartNewRaid(Raid(), true, {});
    ActiveRaidData* found = nullptr;
    ASSERT_TRUE(RaidsService().HasActiveRaid(Raid(), found));
    EXPECT_EQ(found, &later);
    EXPECT_TRUE(RaidsService().HasPlayerInActiveRaid());
    EXPECT_FALSE(RaidsService().HasActiveRaid(Raid("raids/RaidWatchtower"), found));
    // The pointer still held the entry found before. A lookup that finds nothing sets it to null
    // instead of leaving the old one.
    EXPECT_EQ(found, nullptr);
}

TEST_F(RaidsServiceTest, FramesWithRaidsRunningAllocateNothing)
{
    Start();
    auto* saves = static_cast<Core::SaveLoad::DefaultSaveLoadSystem*>(
        Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    // Longer than the whole test runs, so the timed commit to the store doesn't fall into the
    // measured frames.
    QuorvaneTests::SetField(*saves, "_delayBetweenSaves", 600.0f);
    RaidsService().StartNewRaid(Raid(), false, {});
    RaidsService().StartNewRaid(Raid("raids/RaidWatchtower"), true, {});
    // Five seconds of frames come first, so that buffers which grow at their first use have grown
    // before the count begins.
    t->Step(300);
    // 480 frames are 8 s, which brings both raids to about 13 s. That is short of the camp's
    // arrival at 15, where the event and the save would do work of their own.
    const std::size_t allocations = engine::testing::AllocationsDuring([this] { t->Step(480); });
    EXPECT_EQ(allocations, 0u) << "8 s of travel, before any phase ends or the 20 s save";
    // Shows that the raids really ran through the measured frames, as a paused service would also
    // allocate nothing.
    EXPECT_GT(RaidsService().ActiveRaids()[0]->TotalPassedTime(), 12.0f);
}

} // namespace
