#include "game/combat/Raid/ActiveRaidData.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace Quorvane;
using Combat::Raid::ActiveRaidData;
using engine::LogLevel;

namespace
{

// The game started at its boot scene, which has no level locator and so no inventory.
class RaidsBootTest : public QuorvaneTests::RaidsFixture
{
protected:
    RaidsBootTest() : RaidsFixture("Boot") {}

    void StartIntoTheCity(double clockOn)
    {
        Start(clockOn);
        RaidsService().ActiveRaidReturnedToCity().Subscribe([this](ActiveRaidData&) { ++returned; });
        RaidsService().ActiveRaidReachedToPoint().Subscribe([this](ActiveRaidData&) { ++middle; });
        RaidsService().ActiveRaidRaidingFinished().Subscribe([this](ActiveRaidData&) { ++middle; });
        while ((*t)->Scenes().ActiveSceneName() == "Boot" && bootFrames < 1200)
        {
            t->Step();
            ++bootFrames;
            if ((*t)->Scenes().ActiveSceneName() == "Boot")
            {
                returnedInBoot += returned;
                stillListedInBoot = !RaidsService().ActiveRaids().empty();
            }
        }
        StepUntilLoaded("MainCity");
    }

    int returned = 0;
    int middle = 0;
    int returnedInBoot = 0;
    int bootFrames = 0;
    bool stillListedInBoot = false;
};

// A raid without the hero, quit at 5 s and started again an hour on, is done while the boot scene runs: it waits,
// complete, for the first scene with an inventory, pays there once and never again.
TEST_F(RaidsBootTest, ARaidThatEndedWhileClosedPaysInTheFirstSceneWithAnInventoryOnce)
{
    SeedGlobalBool("intro_finished", true);
    SeedRaids(Text(Record("raid_camp", false, Now, 5)));
    StartIntoTheCity(3600.0);
    ASSERT_GT(bootFrames, 1);
    EXPECT_TRUE(stillListedInBoot) << "waits in the list while the boot scene runs";
    EXPECT_EQ(returnedInBoot, 0);
    EXPECT_FALSE(t->HasLogContaining(LogLevel::Error, "IMainMetaStorage")) << t->DumpLogs();
    EXPECT_EQ(t->CountLogs(LogLevel::Error), 0) << t->DumpLogs();

    EXPECT_EQ(returned, 1) << "returned once in the city";
    EXPECT_EQ(middle, 0) << "the phases passed while closed raise nothing";
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    const int stone = Stored("economy/Stone");
    EXPECT_EQ(stone, 5);

    Restart(3600.0);
    returned = 0;
    StartIntoTheCity(0.0);
    EXPECT_EQ(returned, 0) << "a further start pays nothing";
    EXPECT_EQ(Stored("economy/Stone"), stone);
}

// A quit in the raid scene and a start an hour later land in the raid scene again, its raid waiting in raiding.
TEST_F(RaidsBootTest, TheHerosRaidResumesAtTheNextStartInItsRaidScene)
{
    SeedGlobalBool("intro_finished", true);
    SeedRaids(Text(Record("raid_camp", true, Now, 10)));
    StartPlayingIn("Sandbox2", 3600.0);
    ASSERT_TRUE(StepUntilLoaded("Sandbox2"));
    ASSERT_NE(RaidsService().CurrentPlayerPlayingRaid(), nullptr);
    EXPECT_EQ(RaidsService().CurrentPlayerPlayingRaid()->UniqueRaidKey(), "raid_camp");
    EXPECT_EQ(RaidsService().PreviousScene()->SceneName(), "MainCity") << "from the boot scene, back to the city";
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_FLOAT_EQ(RaidsService().ActiveRaids()[0]->TotalPassedTime(), 16.0f);
}

} // namespace
