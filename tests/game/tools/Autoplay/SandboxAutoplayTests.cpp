#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/SandboxAutoplays.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The autoplays over the economy sandbox from content, run as the app's --autoplay runs them: the hero is dragged
// by the on-screen joystick through the input driver, the UI pressed at its centre; the game quits with status 0
// after the last step, or 1 with an error naming the step that timed out.
namespace Quorvane::Tools::Autoplay::Tests
{
namespace
{

class SandboxAutoplayTest : public QuorvaneTests::ContentFixture
{
protected:
    SandboxAutoplayTest() { t.LoadScene(SandboxAutoplays::SceneName); }

    // Frames until the game is asked to quit, at most a minute of game time.
    void StepUntilQuit()
    {
        for (int frame = 0; frame < 3600 && !t->QuitRequested(); ++frame)
            t.Step();
    }

    engine::GameObject& Root(const char* name)
    {
        engine::GameObject* found = t->Scenes().ActiveScene()->FindRoot(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // The director's messages about its steps, in order.
    std::vector<std::string> StepEnds(const std::string& autoplay)
    {
        std::vector<std::string> ends;
        for (const std::string& message : t.Messages(engine::LogLevel::Message))
            if (message.rfind("Autoplay '" + autoplay + "': step '", 0) == 0)
                ends.push_back(message.substr(0, message.find(" done after ")));
        return ends;
    }

    // A button over the joystick's canvas, counting its clicks.
    engine::RectTransform& AddButton(int& clicks)
    {
        engine::Scene& scene = *t->Scenes().ActiveScene();
        engine::GameObject& canvasObject = scene.CreateGameObject("ChoiceCanvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(20);
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& buttonObject = scene.CreateGameObject("Apply", &canvasObject.GetTransform());
        auto& rect = buttonObject.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.5f, 0.8f});
        rect.SetAnchorMax({0.5f, 0.8f});
        rect.SetSizeDelta({240.0f, 90.0f});
        buttonObject.AddComponent<engine::Image>();
        buttonObject.AddComponent<engine::Button>().onClick.Subscribe([&clicks] { ++clicks; });
        return rect;
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(SandboxAutoplayTest, ThePayingAutoplayWalksTheHeroThroughItsStepsAndQuitsWithStatusZero)
{
    const AutoplayDirector& director = registry.Start(t.GetEngine(), "economy-sandbox-pay");
    StepUntilQuit();
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t.DumpLogs();
    EXPECT_EQ(StepEnds("economy-sandbox-pay"),
              (std::vector<std::string>{"Autoplay 'economy-sandbox-pay': step 'start-EconomySandbox'",
                                        "Autoplay 'economy-sandbox-pay': step 'take-the-wood'",
                                        "Autoplay 'economy-sandbox-pay': step 'pay-the-wood'",
                                        "Autoplay 'economy-sandbox-pay': step 'take-the-stone'",
                                        "Autoplay 'economy-sandbox-pay': step 'pay-the-stone'",
                                        "Autoplay 'economy-sandbox-pay': step 'zone-takes-them'",
                                        "Autoplay 'economy-sandbox-pay': step 'let-them-land'"}));
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();

    // The zone took what the hero carried to it: the three Wood and the three Stone.
    auto* opener = Root("BakeryOpener").GetComponent<WorldJobs::Openers::WorldOpener>();
    ASSERT_NE(opener, nullptr);
    int spent = 0;
    for (const SpendZones::SpendData& data : opener->SpendZone()->ResourcesToSpend())
        spent += data.SpentAmount();
    EXPECT_EQ(spent, 6);
    EXPECT_FALSE(opener->IsOpened()) << "two Wood are still missing";
}

TEST_F(SandboxAutoplayTest, TheWaitingAutoplayTimesOutAndQuitsWithStatusOneNamingTheStep)
{
    const AutoplayDirector& director = registry.Start(t.GetEngine(), "economy-sandbox-timeout");
    StepUntilQuit();
    EXPECT_TRUE(t->QuitRequested());
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_EQ(director.CurrentStepName(), "open-the-bakery");
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error,
                         "Autoplay 'economy-sandbox-timeout': step 'open-the-bakery' timed out after 4 s"))
        << t.DumpLogs();
    EXPECT_FALSE(director.Input().JoystickHeld()) << "the finger is lifted";
}

TEST_F(SandboxAutoplayTest, AnAutoplayOfItsOwnWalksTheHeroToAPointAndPressesAButton)
{
    int clicks = 0;
    AddButton(clicks);
    const engine::Vector3 point{0.0f, 0.0f, -2.5f};
    AutoplayDirector& director = AutoplayDirector::Create(t.GetEngine());
    AutoplayInput& input = director.Input();
    std::vector<AutoplayStep> steps;
    steps.push_back(AutoplaySteps::WaitForScene(input, SandboxAutoplays::SceneName, 5.0f));
    steps.push_back(AutoplaySteps::WalkTo(
        input, "walk-to-the-point", [point] { return point; }, 10.0f));
    steps.push_back(AutoplaySteps::Press(
        input, "press-apply", "ChoiceCanvas/Apply", [&clicks] { return clicks > 0; }, 5.0f));
    director.Play("walk-and-press", std::move(steps));

    StepUntilQuit();
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t.DumpLogs();
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(input.HeroDistanceTo(point), 1.0f) << "he stopped at the point (a short slide after the finger lifts)";
}

TEST_F(SandboxAutoplayTest, APressOnAPathWithNothingThereWaitsAndTimesOut)
{
    AutoplayDirector& director = AutoplayDirector::Create(t.GetEngine());
    std::vector<AutoplayStep> steps;
    steps.push_back(AutoplaySteps::Press(
        director.Input(), "press-apply", "ChoiceCanvas/Apply", [] { return false; }, 1.0f));
    director.Play("press-nothing", std::move(steps));
    StepUntilQuit();
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Autoplay 'press-nothing': step 'press-apply' timed out after 1 s"));
}

TEST_F(SandboxAutoplayTest, FramesOfAWalkAllocateNothing)
{
    // Away from the items, the zone and the job, over open ground; the hand is full, so nothing is picked up.
    const engine::Vector3 far{-3.0f, 0.0f, -30.0f};
    AutoplayDirector& director = AutoplayDirector::Create(t.GetEngine());
    std::vector<AutoplayStep> steps;
    steps.push_back(AutoplaySteps::WalkTo(
        director.Input(), "walk-away", [far] { return far; }, 60.0f));
    director.Play("walk-away", std::move(steps));
    // Once he walks steadily, the sprint begun.
    t.StepSeconds(2.0);
    const std::size_t allocations = engine::testing::AllocationsDuring([this] { t.Step(60); });
    EXPECT_EQ(allocations, 0u);
    EXPECT_LT(director.Input().HeroDistanceTo(far), 20.0f) << "he is on his way";
    EXPECT_TRUE(director.Input().JoystickHeld());
}

// The two legs of a run and its resume, as the app runs them one after the other over one data folder: the game is
// quit after the first (saving as it quits) and a new engine starts over the same store.
class SandboxAutoplayLegsTest : public QuorvaneTests::StoredGameFixture
{
protected:
    SandboxAutoplayLegsTest() : StoredGameFixture(SandboxAutoplays::SceneName) {}

    int PlayLeg(const char* autoplay)
    {
        Start();
        const AutoplayDirector& director = registry.Start(t->GetEngine(), autoplay);
        for (int frame = 0; frame < 3600 && !(*t)->QuitRequested(); ++frame)
            t->Step();
        const int status = director.ExitStatus();
        EXPECT_EQ(status, AutoplayDirector::Succeeded) << t->DumpLogs();
        (*t)->NotifyQuit();
        Stop();
        return status;
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(SandboxAutoplayLegsTest, TheResumeFindsWhatTheFirstLegPaid)
{
    EXPECT_EQ(PlayLeg("economy-sandbox-pay"), AutoplayDirector::Succeeded);
    EXPECT_EQ(PlayLeg("economy-sandbox-resume"), AutoplayDirector::Succeeded);
}

TEST_F(SandboxAutoplayLegsTest, TheResumeOverAFreshStoreTimesOut)
{
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "economy-sandbox-resume");
    for (int frame = 0; frame < 3600 && !(*t)->QuitRequested(); ++frame)
        t->Step();
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_EQ(director.CurrentStepName(), "find-the-paid-items");
}

// The player input turns the stick by the camera's yaw, so the drag is aimed against it.
class CameraYawTest : public SandboxAutoplayTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(CameraYawTest, TheHeroReachesThePointWhicheverWayTheCameraLooks)
{
    engine::Transform& camera = Root("Main Camera").GetTransform();
    camera.SetRotation(engine::Quat::AngleAxis(GetParam(), engine::Vec3::Up) * camera.Rotation());
    t.Step();
    const engine::Vector3 point{0.5f, 0.0f, -2.5f};
    AutoplayDirector& director = AutoplayDirector::Create(t.GetEngine());
    std::vector<AutoplayStep> steps;
    AutoplayInput& input = director.Input();
    steps.push_back(AutoplaySteps::WalkTo(
        input, "walk-to-the-point", [point] { return point; }, 6.0f));
    director.Play("yaw", std::move(steps));
    StepUntilQuit();
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(Yaws, CameraYawTest, ::testing::Values(0.0f, 90.0f, -135.0f, 180.0f),
                         [](const ::testing::TestParamInfo<float>& info)
                         { return "Yaw" + std::to_string(static_cast<int>(info.param + 360.0f) % 360); });

} // namespace
} // namespace Quorvane::Tools::Autoplay::Tests
