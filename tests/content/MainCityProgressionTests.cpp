// The main city's progression from content, as a player meets it over an empty data folder: the frames while the
// elder waits to be talked to and, once the pile's Wood is in, while the quarry waits to be built, allocate
// nothing, the panel showing the step's mission all along. The game's save, every 10 s, builds its texts (benched on
// its own in SaveSystem): it is put off past the windows.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/ui/Missions/MissionDisplay.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Quorvane::Tools::Autoplay::AutoplayDirector;
using Quorvane::Tools::Autoplay::AutoplayRegistry;

class MainCityProgressionTest : public QuorvaneTests::StoredGameFixture
{
protected:
    MainCityProgressionTest() : StoredGameFixture("MainCity")
    {
        // Its runs start past the opening, as the app's do after "main-city-opening".
        QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    }

    // The mission panel's line, its whole mission (it types it in letter by letter); empty while it is hidden.
    std::string Mission()
    {
        engine::GameObject* canvas = (*t)->Scenes().ActiveScene()->FindRoot("MainCanvas");
        engine::Transform* line = canvas ? canvas->GetTransform().Find("MissionPanel/Line") : nullptr;
        const auto* shown =
            line ? line->GetGameObject().GetComponent<Quorvane::UI::Missions::MissionDisplay>() : nullptr;
        return shown && line->GetGameObject().ActiveInHierarchy() ? shown->Message() : std::string{};
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(MainCityProgressionTest, SteadyFramesAtTheElderAndAtTheQuarryAllocateNothing)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    // The arrows laid toward the elder, his rest begun, the canvases laid out, the worker's first look for a job
    // (which makes the workers' shared list once) made.
    t->StepSeconds(2.0);
    EXPECT_EQ(Mission(), "Talk to the elder");
    const SteadyFrames atTheElder = StepSteadyFrames(600);
    EXPECT_GE(atTheElder.measured, 120);
    EXPECT_EQ(atTheElder.allocating, "");
    EXPECT_EQ(Mission(), "Talk to the elder");

    const AutoplayDirector& director = registry.Start(t->GetEngine(), "main-city-wood");
    ASSERT_GT(StepUntil([&director] { return director.ExitStatus() != AutoplayDirector::Running; }, 40.0f), 0);
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();
    // The hero stays by the pile until its last Wood is in.
    ASSERT_GT(StepUntil([this] { return Mission() == "Build the quarry"; }, 10.0f), 0) << Mission();
    // The camera's flight to the new step and back (3 s on it) is over.
    t->StepSeconds(5.0);
    // The raids' first save of the run writes their text whole, growing it once; their timer's next save rewrites
    // it in place. Made here, so that where the timer falls in the measured frames does not matter.
    Quorvane::Core::ProjectServices::GetService<Quorvane::Core::Raids::GlobalGameRaidsPlayer>()->SaveActiveRaids();
    const SteadyFrames atTheQuarry = StepSteadyFrames(600);
    EXPECT_GE(atTheQuarry.measured, 120);
    EXPECT_EQ(atTheQuarry.allocating, "");
    EXPECT_EQ(Mission(), "Build the quarry");
}

} // namespace
