/*
 * Checks how a raid entry turns passed seconds into one of three phases, raises an event as a
 * phase ends, and rounds seconds to whole ones. The timing tests build an entry at a given passed
 * time, may then drive it with Update or SkipWaitTime, and compare its state with the events noted
 * by the callbacks.
 */
#include "engine/testing/TestEngine.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Quorvane::Combat::Raid::ActiveRaidData;
using Quorvane::Combat::Raid::RaidState;
using Quorvane::Core::Raids::StaticRaidData;

namespace
{

// One entry of the default raid, 15 s going, 10 s raiding and 15 s back, noting its phase ends.
struct Entry
{
    // The callbacks capture this entry's address, so an entry must stay where it was built and not
    // be copied.
    explicit Entry(float passed, bool hasPlayer = false) : raid(data, passed, hasPlayer, {}, {})
    {
        raid.MovedToRaidTarget = [this](ActiveRaidData&) { ends.push_back("arrived"); };
        raid.RaidingCompleted = [this](ActiveRaidData&) { ends.push_back("raided"); };
        raid.ReturnedToCity = [this](ActiveRaidData&) { ends.push_back("returned"); };
    }
    engine::testing::TestEngine t;
    StaticRaidData data;
    ActiveRaidData raid;
    std::vector<std::string> ends;
};

TEST(ActiveRaidData, ThePhaseFollowsFromThePassedTime)
{
    // `left` is the phase's end minus the passed time, with ends at 15, 25 and 40 s: 24 gives 25 -
    // 24 = 1, and 50 gives 40 - 50 = -10. A time exactly on 15 or 25 belongs to the next phase.
    struct Case
    {
        float passed;
        RaidState state;
        float left;
    };
    for (const Case& c :
         {Case{0, RaidState::GoingToTarget, 15}, Case{14.5f, RaidState::GoingToTarget, 0.5f},
          Case{15, RaidState::Raiding, 10}, Case{24, RaidState::Raiding, 1}, Case{25, RaidState::ReturningToCity, 15},
          Case{50, RaidState::ReturningToCity, -10}, Case{-3, RaidState::GoingToTarget, 18}})
    {
        SCOPED_TRACE(c.passed);
        Entry entry(c.passed);
        EXPECT_EQ(entry.raid.CurrentState(), c.state);
        EXPECT_FLOAT_EQ(entry.raid.StateMoveLeftTime(), c.left);
        EXPECT_TRUE(entry.ends.empty()) << "made from a time, it raises nothing";
    }
}

TEST(ActiveRaidData, ALongFrameEndsOnePhaseAndTheNextStartsWithTheSurplus)
{
    Entry entry(0.0f);
    // One update ends at most one phase: 30 s lies past both 15 and 25, yet only the arrival is
    // raised. The zero-length update then ends the raiding, with 30 - 25 = 5 s of the way back
    // used.
    entry.raid.Update(30.0f);
    EXPECT_EQ(entry.ends, std::vector<std::string>{"arrived"});
    EXPECT_EQ(entry.raid.CurrentState(), RaidState::Raiding);
    EXPECT_FLOAT_EQ(entry.raid.StatePassedTimeNormalized(), 1.0f) << "15 s of its 10 already passed";
    entry.raid.Update(0.0f);
    EXPECT_EQ(entry.ends, (std::vector<std::string>{"arrived", "raided"}));
    EXPECT_FLOAT_EQ(entry.raid.StateMoveLeftTime(), 10.0f) << "5 s of the way back passed";
    entry.raid.Update(10.0f);
    EXPECT_EQ(entry.ends, (std::vector<std::string>{"arrived", "raided", "returned"}));
}

TEST(ActiveRaidData, SkippingAddsTheRestOfThePhaseAndEndsIt)
{
    Entry entry(4.0f);
    entry.raid.SkipWaitTime();
    EXPECT_FLOAT_EQ(entry.raid.TotalPassedTime(), 15.0f);
    EXPECT_EQ(entry.raid.CurrentState(), RaidState::Raiding);
    EXPECT_FLOAT_EQ(entry.raid.StatePassedTimeNormalized(), 0.0f);
    EXPECT_EQ(entry.ends, std::vector<std::string>{"arrived"});
}

TEST(ActiveRaidData, AHeroRaidStandsStillOnceArrived)
{
    Entry entry(14.0f, true);
    // 14 + 2 = 16 passes the arrival at 15 and keeps the surplus second; the later 100 s add
    // nothing.
    entry.raid.Update(2.0f);
    EXPECT_EQ(entry.ends, std::vector<std::string>{"arrived"});
    entry.raid.Update(100.0f);
    EXPECT_FLOAT_EQ(entry.raid.TotalPassedTime(), 16.0f);
    EXPECT_EQ(entry.ends.size(), 1u);
}

TEST(ActiveRaidData, SavedSecondsRoundHalvesToEvenAndClampToTheIntRange)
{
    struct Case
    {
        float seconds;
        int saved;
    };
    // A tie goes to the even neighbour: 12.5 gives 12, 13.5 gives 14. The least int is written as
    // a subtraction because 2147483648 does not fit an int.
    for (const Case& c : {Case{12.5f, 12}, Case{13.5f, 14}, Case{13.4f, 13}, Case{-2.5f, -2}, Case{3.0e9f, 2147483647},
                          Case{-3.0e9f, -2147483647 - 1}})
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ActiveRaidData::RoundToWholeSeconds(c.seconds), c.saved);
    }
}

} // namespace
