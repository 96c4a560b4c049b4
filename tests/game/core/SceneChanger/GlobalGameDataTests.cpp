/*
 * Pins down how long the static flag behind GlobalGameData::IsUnloadingScene lives: quitting
 * raises it, Initialize clears it, and it doesn't outlast its engine. Tests on the shared fixture
 * start with Boot, which wires the services; the test with two engines builds its own.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "tests/game/core/SceneChanger/SceneChangeFixture.h"
#include "tests/game/core/support/StubSceneChanger.h"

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
    // Matches by prefix, so the flags after this one don't matter. Boot empties the journal last,
    // so the entry comes from this change.
    EXPECT_EQ(CountJournal("map unloaded Boot unloading=1"), 1) << Journal();
    EXPECT_TRUE(GlobalGameData::IsUnloadingScene());

    // A second instance on the same changer sees the flag the first one left, because the flag is
    // static.
    GlobalGameData nextRun(*changer);
    nextRun.Initialize();
    EXPECT_FALSE(GlobalGameData::IsUnloadingScene());
}

// The flag belongs to one run: the next engine starts with it clear, so its characters switch their logic off
// when disabled, as in any run.
TEST(GlobalGameDataRunsTest, ASecondEngineStartsWithTheFlagClearAfterTheFirstQuit)
{
    {
        engine::testing::TestEngine first;
        QuorvaneTests::StubSceneChanger changer;
        GlobalGameData gameData(changer);
        gameData.Initialize();
        first->NotifyQuit();
        // Makes sure the flag was really up, or the checks after the block would prove nothing.
        ASSERT_TRUE(GlobalGameData::IsUnloadingScene());
    }
    EXPECT_FALSE(GlobalGameData::IsUnloadingScene()) << "no engine runs";

    engine::testing::TestEngine second;
    EXPECT_FALSE(GlobalGameData::IsUnloadingScene());
    second->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    second.LoadScene("Test");
    auto& character =
        second->Scenes().ActiveScene()->CreateGameObject("Worker").AddComponent<Quorvane::Characters::Character>();
    ASSERT_TRUE(character.IsLogicEnabled());
    // Were the flag still set from the first run, the character would keep its logic on here.
    character.GetGameObject().SetActive(false);
    EXPECT_FALSE(character.IsLogicEnabled());
}

TEST_F(GlobalGameDataTest, SecondInitializeAddsNoListeners)
{
    Boot();
    // Taken after Boot, as the fixture's own recorders listen to this event too; only the
    // difference counts.
    const int listeners = changer->StartedLoadingScene().Count();
    gameData->Initialize();
    EXPECT_EQ(changer->StartedLoadingScene().Count(), listeners);
    // Destroys the instance while the changer is still alive, so that its count can be read
    // afterwards.
    gameData.reset();
    EXPECT_EQ(changer->StartedLoadingScene().Count(), listeners - 1) << "a gone GlobalGameData stops listening";
}

} // namespace
