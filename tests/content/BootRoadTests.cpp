// The game as a player starts it: the project's first scene is the boot, which lands in the main city behind the
// fade, and every road over the city plays from there as it does started straight, over one store as the app runs
// them one after the other over one data folder. Each step ends within half its time-out.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "tests/support/MainCityOpeningDone.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Tools::Autoplay::AutoplayDirector;
using Tools::Autoplay::AutoplayRegistry;
using Tools::Autoplay::AutoplayStep;

// Four minutes of game time: the roads' own time-outs end them long before.
constexpr int MaxFrames = 240 * 60;

class BootRoadTest : public StoredGameFixture
{
protected:
    BootRoadTest() : StoredGameFixture("Boot") {}

    // Starts the game at the boot, plays the road to its end and closes the game, as a run of the app with
    // `--scene Boot --autoplay NAME` does; then checks each step's time against its time-out.
    void PlayFromTheBoot(const char* road)
    {
        SCOPED_TRACE(road);
        Start();
        const AutoplayDirector& director = registry.Start(t->GetEngine(), road);
        for (int frame = 0; frame < MaxFrames && !(*t)->QuitRequested(); ++frame)
            t->Step();
        ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();
        EXPECT_NO_FATAL_FAILURE(ExpectEachStepWithinHalfItsTimeOut(road));
        (*t)->NotifyQuit();
        Stop();
    }

    // Every step's end is logged with its time; a road whose step takes more than half its time-out fails the
    // next slower machine or content change.
    void ExpectEachStepWithinHalfItsTimeOut(const char* road)
    {
        std::map<std::string, float> timeOuts;
        Tools::Autoplay::AutoplayInput hands(t->GetEngine());
        for (const AutoplayStep& step : registry.MakeSteps(road, hands))
            timeOuts[step.Name] = step.TimeOut;
        int ended = 0;
        for (const std::string& message : t->Messages(engine::LogLevel::Message))
        {
            char name[128] = {};
            float seconds = 0.0f;
            const std::string prefix = std::string("Autoplay '") + road + "': step '";
            if (message.rfind(prefix, 0) != 0 ||
                std::sscanf(message.c_str() + prefix.size(), "%127[^']' done after %f s", name, &seconds) != 2)
                continue;
            ++ended;
            const auto it = timeOuts.find(name);
            ASSERT_NE(it, timeOuts.end()) << name;
            EXPECT_LE(2.0f * seconds, it->second)
                << "step '" << name << "' took " << seconds << " s of its " << it->second << " s";
        }
        EXPECT_GT(ended, 0) << t->DumpLogs();
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(BootRoadTest, TheProjectStartsAtTheBootWhichLandsInTheIntroBehindTheFade)
{
    Start();
    EXPECT_EQ((*t)->Project().FirstScene(), "Boot");
    EXPECT_EQ((*t)->Project().Scenes().front().name, "Boot") << "first in the build order too";
    const auto fadeGone = []
    {
        const auto* transition = Core::ProjectServices::GetService<Core::TransitionUI>();
        return transition && !transition->GetGameObject().ActiveInHierarchy();
    };
    bool sawTheFade = false;
    for (int frame = 0; frame < 10 * 60 && !((*t)->Scenes().ActiveSceneName() == "Intro" && fadeGone()); ++frame)
    {
        t->Step();
        sawTheFade = sawTheFade || !fadeGone();
    }
    // A fresh store: the intro first.
    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), "Intro");
    EXPECT_TRUE(sawTheFade) << "the change went behind the fade";
    EXPECT_TRUE(fadeGone());
    ExpectQuiet("the boot into the intro");
}

TEST_F(BootRoadTest, TheCityRoadThenItsResumeThenTheMapsRaidRoadPlayFromTheBoot)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    ASSERT_NO_FATAL_FAILURE(PlayFromTheBoot("main-city-road"));
    ASSERT_NO_FATAL_FAILURE(PlayFromTheBoot("main-city-resume"));
    ASSERT_NO_FATAL_FAILURE(PlayFromTheBoot("map-raid-road"));
}

TEST_F(BootRoadTest, TheMapViewPlaysFromTheBootAfterTheCityRoad)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    ASSERT_NO_FATAL_FAILURE(PlayFromTheBoot("main-city-road"));
    ASSERT_NO_FATAL_FAILURE(PlayFromTheBoot("map-view"));
}

} // namespace
} // namespace QuorvaneTests
