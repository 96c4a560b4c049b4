// The invisible walls of the intro: every entry blocks the hero's input and walks him back, the wall's line comes at
// most once per cool-down, and his control comes back only after he has been out for the delay.

#include "engine/core/Time.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Intro/RedirectPlayerZone.h"
#include "tests/game/level/Intro/CalmCityFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::IPlayerInput;
using Quorvane::Level::Intro::RedirectPlayerZone;

const engine::Vector3 WallAt{-10.0f, 0.0f, -12.0f};
// Inside the wall's 2-unit volume, so that only the test's hand takes the hero out.
const engine::Vector3 TurnBackTo = WallAt + engine::Vector3{0.6f, 0.0f, 0.0f};
const engine::Vector3 StepInAt = WallAt + engine::Vector3{-0.6f, 0.0f, 0.0f};

class InvisibleWallTest : public CalmCityTest
{
protected:
    RedirectPlayerZone& MakeWall(DialogData* line)
    {
        trigger = &MakeTrigger("WallTrigger", WallAt);
        auto& wall = Scene().CreateGameObject("InvisibleWall").AddComponent<RedirectPlayerZone>();
        SetField(wall, "_playerTrigger", engine::Ref<PlayerTrigger>(*trigger));
        SetField(wall, "_moveTarget", engine::Ref<engine::Transform>(MakePoint("TurnBack", TurnBackTo)));
        SetField(wall, "_dialogToSay", engine::Ref<DialogData>(line));
        t->Step();
        return wall;
    }

    static bool InputEnabled() { return Quorvane::Core::LevelServices::GetService<IPlayerInput>()->InputIsEnabled(); }

    // The hero, heading through the wall, steps into it; the frames until its trigger has seen him.
    void StepIn()
    {
        Hero().Movement()->TeleportTo(StepInAt, engine::Vector3{1.0f, 0.0f, 0.0f});
        Hero().Movement()->MoveTo(WallAt + engine::Vector3{8.0f, 0.0f, 0.0f}, engine::Vector3{1.0f, 0.0f, 0.0f});
        ASSERT_GT(StepUntil([&] { return trigger->HasEnteredItemsInside(); }, 0.2f), 0);
    }
    void StepOut()
    {
        Hero().Movement()->TeleportTo(Away, engine::Vector3{0.0f, 0.0f, 1.0f});
        Hero().Movement()->ForceStopMovement();
        ASSERT_GT(StepUntil([&] { return !trigger->HasEnteredItemsInside(); }, 0.2f), 0);
    }
    bool TurnedBack() { return Quorvane::Helpers::VectorExtensions::DistanceXZ(Hero().Position(), TurnBackTo) < 0.3f; }

    PlayerTrigger* trigger = nullptr;
};

TEST_F(InvisibleWallTest, EveryEntryBlocksAndTurnsTheHeroBackTheLineComesAtMostOnceInTenSeconds)
{
    Start();
    PutHeroStillAt(Away);
    DialogData& line = MakeLine("I can't go there.");
    RedirectPlayerZone& wall = MakeWall(&line);
    ASSERT_TRUE(InputEnabled());

    // Entries 0 s, 3 s and 10.5 s after the first (to within a frame).
    const double first = engine::Time::TimeSinceStartAsDouble();
    for (const auto& [at, says] : std::vector<std::pair<double, bool>>{{0.0, true}, {3.0, false}, {10.5, true}})
    {
        SCOPED_TRACE(at);
        t->StepSeconds(first + at - engine::Time::TimeSinceStartAsDouble());
        StepIn();
        EXPECT_FALSE(InputEnabled());
        EXPECT_EQ(Saying(Hero()), says ? &line : nullptr);
        EXPECT_GT(StepUntil([&] { return TurnedBack(); }, 1.5f), 0) << "walked back every time";
        EXPECT_FALSE(InputEnabled());
        StepOut();
        t->StepSeconds(0.5);
        EXPECT_FALSE(InputEnabled()) << "0.5 s out";
        t->StepSeconds(0.2);
        EXPECT_TRUE(InputEnabled()) << "0.7 s out";
    }
    EXPECT_FALSE(wall.CanSayDialog());
}

// A hero turned back who steps in again before his control came back keeps it blocked until 0.6 s after his last
// exit: he never walks through the wall with his control back.
TEST_F(InvisibleWallTest, AReentryWithinTheDelayKeepsTheInputBlockedUntilTheDelayAfterTheLastExit)
{
    Start();
    PutHeroStillAt(Away);
    RedirectPlayerZone& wall = MakeWall(nullptr);
    StepIn();
    StepOut();
    t->StepSeconds(0.3);
    EXPECT_TRUE(wall.UnblockPending());
    StepIn();
    EXPECT_FALSE(wall.UnblockPending());
    for (int tenth = 0; tenth < 10; ++tenth)
    {
        t->StepSeconds(0.1);
        ASSERT_FALSE(InputEnabled()) << "inside, " << (tenth + 1) / 10.0 << " s after the re-entry";
    }
    StepOut();
    t->StepSeconds(0.5);
    EXPECT_FALSE(InputEnabled());
    t->StepSeconds(0.2);
    EXPECT_TRUE(InputEnabled());
    EXPECT_EQ(Saying(Hero()), nullptr) << "a wall without a line says nothing";
}

TEST_F(InvisibleWallTest, AWallWithoutItsTriggerOrItsTurnBackPointIsAConfigurationError)
{
    for (const char* field : {"_playerTrigger", "_moveTarget"})
    {
        SCOPED_TRACE(field);
        Start();
        auto& wall = Scene().CreateGameObject("InvisibleWall").AddComponent<RedirectPlayerZone>();
        SetField(wall, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("WallTrigger", WallAt)));
        SetField(wall, "_moveTarget", engine::Ref<engine::Transform>(MakePoint("TurnBack", TurnBackTo)));
        if (std::string(field) == "_playerTrigger")
            SetField(wall, field, engine::Ref<PlayerTrigger>());
        else
            SetField(wall, field, engine::Ref<engine::Transform>());
        EXPECT_THROW(t->Step(), std::logic_error);
        EXPECT_TRUE(
            t->HasLog(engine::LogLevel::Error, std::string("RedirectPlayerZone 'InvisibleWall' has no ") + field))
            << t->DumpLogs();
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
