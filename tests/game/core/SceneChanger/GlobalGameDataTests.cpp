#include "tests/game/core/SceneChanger/SceneChangeFixture.h"

#include <gtest/gtest.h>

using namespace Quorvane::Core;
using QuorvaneTests::SceneChangeTest;

namespace
{

using GlobalGameDataTest = SceneChangeTest;

TEST_F(GlobalGameDataTest, QuittingSetsTheFlagForGoodAndInitializeClearsIt)
{
    Boot();
    EXPECT_FALSE(GlobalGameData::IsUnloadingScene());
    t->NotifyQuit();
    EXPECT_TRUE(GlobalGameData::IsUnloadingScene());

    // Scenes torn down while quitting leave it set.
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(CountJournal("map unloaded Boot unloading=1"), 1) << Journal();
    EXPECT_TRUE(GlobalGameData::IsUnloadingScene());

    GlobalGameData nextRun(*changer);
    nextRun.Initialize();
    EXPECT_FALSE(GlobalGameData::IsUnloadingScene());
}

TEST_F(GlobalGameDataTest, SecondInitializeAddsNoListeners)
{
    Boot();
    const int listeners = changer->StartedLoadingScene().Count();
    gameData->Initialize();
    EXPECT_EQ(changer->StartedLoadingScene().Count(), listeners);
    gameData.reset();
    EXPECT_EQ(changer->StartedLoadingScene().Count(), listeners - 1) << "a gone GlobalGameData stops listening";
}

} // namespace
