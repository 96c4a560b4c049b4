// The main city's dragon egg from content, as a player meets it over one data folder: the quarry of
// "main-city-road" grows it halfway, the raid camp's win whole, and its hatching timer starts 5 s after that; a
// day later (86,399 s by the device clock) the city shows that it can hatch. The frames of the city with the timer
// on allocate nothing.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Environment::MainCity::DragonEgg;

// The hatching timer's length. [Units: s]
constexpr double Day = 86399.0;

class MainCityEggTest : public StoredGameFixture
{
protected:
    MainCityEggTest() : StoredGameFixture("MainCity") {}

    DragonEgg& Egg() { return On<DragonEgg>("DragonEgg"); }
    Level::Progression::ProgressTarget& RaidStep()
    {
        return *(*t)->Scenes()
                    .ActiveScene()
                    ->FindRoot("RaidCampStep")
                    ->GetComponent<Level::Progression::ProgressTarget>();
    }
    Core::Raids::GlobalGameRaidsPlayer& Raids()
    {
        return *Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
    }

    // The egg at the progress in its share of steps, its model's scale and its widget's grow bar.
    void ExpectEggAt(float progress)
    {
        SCOPED_TRACE(progress);
        DragonEgg& egg = Egg();
        EXPECT_FLOAT_EQ(egg.NormalizedEggProgress(), progress);
        const engine::Transform* model = egg.GetTransform().Find("Model");
        ASSERT_NE(model, nullptr);
        const engine::Vector3 scale = egg.EggVisual().GrowAnimation()->ScaleOf(progress);
        EXPECT_NEAR(model->LocalScale().x, scale.x, 1e-4f);
        EXPECT_NEAR(model->LocalScale().y, scale.y, 1e-4f);
        EXPECT_NEAR(model->LocalScale().z, scale.z, 1e-4f);
        EXPECT_NEAR(egg.EggUI().GrowProgressBar().Fill(), progress, 1e-4f);
    }

    // The quarry's road played, the raid camp won, then the city visited: the raid step completes a frame into
    // the visit, the egg grows whole and 5 s later its timer starts, which runs 1 s before the game is closed.
    void WinTheRaidAfterTheCityRoad()
    {
        ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
        Start();
        WinTheRaid();
        Start();
        t->StepSeconds(6.0);
        ASSERT_TRUE(Egg().EggTimer().IsRunning()) << t->DumpLogs();
        (*t)->NotifyQuit();
        Stop();
    }
    // The raid camp won while the city is up, then the game closed.
    void WinTheRaid()
    {
        Raids().MarkRaidAsCompleted(
            *engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp"));
        (*t)->NotifyQuit();
        Stop();
    }
};

TEST_F(MainCityEggTest, TheQuarryThenTheRaidGrowTheEggAndItsTimerStartsFiveSecondsAfterTheRaid)
{
    Start();
    ExpectEggAt(0.0f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning());
    Stop();

    ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
    Start();
    ExpectEggAt(0.5f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning()) << "the raid is still to win";
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene()) << "no cut-scene at a start";

    WinTheRaid();
    Start();
    // The raid step completes a frame after it became the current one.
    ASSERT_GT(StepUntil([this] { return RaidStep().IsOpened(); }, 1.0f), 0);
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene());
    t->StepSeconds(4.1);
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene()) << "4 s of cut-scene";
    ExpectEggAt(1.0f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning());
    t->StepSeconds(0.7);
    EXPECT_FALSE(Egg().EggTimer().IsRunning()) << "4.8 s after the raid step";
    t->StepSeconds(0.3);
    EXPECT_TRUE(Egg().EggTimer().IsRunning()) << "5.1 s after it";
    EXPECT_LT(Egg().EggTimer().PassedTime(), 0.2f) << "from 0";
    EXPECT_FALSE(Egg().EggUI().GrowProgressBar().IsShown()) << "the time-left bar in its place";
}

TEST_F(MainCityEggTest, ADayAfterTheTimerStartedTheCityShowsTheEggCanHatch)
{
    ASSERT_NO_FATAL_FAILURE(WinTheRaidAfterTheCityRoad());
    // The second of play before makes the day.
    Start(Day - 1.0);
    EXPECT_TRUE(Egg().EggTimer().IsTimerFinished());
    EXPECT_TRUE(Egg().EggUI().OpenMessageActive()) << "the ready-to-hatch message";
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene());
    t->StepSeconds(4.1);
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene()) << "the egg shown 4 s after the start";
    t->StepSeconds(5.8);
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene()) << "with 2 s more of camera";
    t->StepSeconds(0.3);
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene());
}

TEST_F(MainCityEggTest, FramesOfTheCityWithTheTimerOnAllocateNothing)
{
    ASSERT_NO_FATAL_FAILURE(WinTheRaidAfterTheCityRoad());
    Start();
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    ASSERT_TRUE(Egg().EggTimer().IsRunning()) << "every listed step done: at once at a start";
    // The canvases laid out and the worker back at work on the quarry.
    t->StepSeconds(6.0);
    const SteadyFrames frames = StepSteadyFrames(600);
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");
    EXPECT_TRUE(Egg().EggTimer().IsRunning());
}

} // namespace
} // namespace QuorvaneTests
