/*
 * Plays joystick lessons against a loaded input canvas and checks what the player would see: a
 * ghost joystick that sweeps, fades on a touch and returns dimmer on release, and a drag hand for
 * high touches outside lessons. Start loads the scene and wires the tutorial, and it must run
 * before the helpers that read the canvas and tutorial pointers. The tests then press the real
 * joystick through Touch and Release, let engine time pass, and read visibility and opacity from
 * the ghost's ring image.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Vec.h"
#include "engine/ui/Image.h"
#include "game/characters/Player/Joystick.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/tools/Template/Contracts/Tutorial_DragToMove.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/StubPlayerInput.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvane::Tutorial::Tests
{

using Characters::Joystick;
using engine::LogLevel;

namespace
{
// Both templates are bare JSON members without braces, so they can be joined with commas and
// pasted into the component's fields. Leaving one out gives the broken set-ups of the last test.
const std::string InputCanvasTemplate = R"("_prefab": {"prefab": "UI/TutorialInputCanvas"})";
const std::string DragHandTemplate = R"("_dragTutorialPrefab": {"prefab": "UI/Tutorial_DragToMove"})";
// A screen canvas's world positions are screen pixels.
engine::Vector2 Flat(const engine::Vector3& p)
{
    return {p.x, p.y};
}
} // namespace

// The real input canvas from the game's template, the tutorial beside it as the scene bootstrap wires it.
class JoystickTutorialTest : public QuorvaneTests::ContentFixture
{
protected:
    void Start(const std::string& fields = InputCanvasTemplate + ", " + DragHandTemplate)
    {
        t.LoadSceneFromJson(R"({"objects": [
          {"name": "InputCanvas", "prefab": {"prefab": "UI/InputCanvas"}},
          {"name": "Tutorial", "components": [{"type": "JoystickTutorial", "fields": {)" +
                                fields + R"(}}]}]})",
                            "Test", "Test.json");
        canvas = &On<UI::InputCanvas>("InputCanvas");
        tutorial = &On<JoystickTutorial>("Tutorial");
        // The stub sits on the tutorial's own object and lets a test set joystickVisible by hand.
        playerInput = &tutorial->GetGameObject().AddComponent<QuorvaneTests::StubPlayerInput>();
        // The order matters: the real canvas is initialized first, the tutorial then receives it
        // together with the player input, and only its own Initialize makes the ghost canvas and
        // the drag hand from the templates.
        canvas->Initialize();
        tutorial->Construct(*canvas, *playerInput);
        tutorial->Initialize();
    }

    Joystick& Real() { return canvas->Joystick(); }
    // Goes through the tutorial's own canvas, so it can be used only after Initialize has
    // succeeded.
    Joystick& Ghost() { return tutorial->TutorialInputCanvas()->Joystick(); }
    // The ring stands for the whole ghost in these tests. Its enabled flag and its alpha are read
    // separately, because a finished fade has to both reach 0 and switch the image off.
    const engine::Image& GhostRing()
    {
        const Joystick& ghost = Ghost();
        return *ghost.Background()->GetComponent<engine::Image>();
    }
    bool GhostVisible() { return GhostRing().Enabled(); }
    float GhostOpacity() { return GhostRing().GetColor().a; }
    bool DragHandShown() { return tutorial->DragTutorial()->IsPlaying(); }

    // Turns a share of the 720 pixel screen height into a touch point at a fixed x. The default
    // 0.2 gives y = 144, below the 288 (0.4) from which the drag hand shows, so lesson tests stay
    // clear of it.
    static engine::Vector2 AtHeight(float fraction) { return {900.0f, fraction * 720.0f}; }
    // Calls the joystick's handler directly and skips hit testing. No frame passes, so checks
    // right after it see the immediate effect.
    void Touch(float heightFraction = 0.2f) { Real().OnClickStarted(AtHeight(heightFraction)); }
    void Release(float heightFraction = 0.2f) { Real().OnClickEnded(AtHeight(heightFraction)); }

    UI::InputCanvas* canvas = nullptr;
    JoystickTutorial* tutorial = nullptr;
    QuorvaneTests::StubPlayerInput* playerInput = nullptr;
};

TEST_F(JoystickTutorialTest, InitializeMakesAHiddenGhostOnATouchTransparentCopyOfTheCanvas)
{
    Start();
    UI::InputCanvas* ghostCanvas = tutorial->TutorialInputCanvas();
    ASSERT_NE(ghostCanvas, nullptr);
    EXPECT_NE(ghostCanvas, canvas);
    EXPECT_EQ(ghostCanvas->GetGameObject().Name(), "InputCanvas Tutorial");
    EXPECT_FALSE(GhostVisible());
    ASSERT_NE(tutorial->DragTutorial(), nullptr);
    EXPECT_FALSE(DragHandShown());
    EXPECT_EQ(tutorial->DragTutorial()->GetTransform().Parent(), &ghostCanvas->GetTransform());
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_TRUE(tutorial->CanShowDragTutorial()) << "the drag hand is allowed until someone forbids it";
    EXPECT_FALSE(tutorial->Enabled()) << "no per-frame work before a lesson";

    // A touch on the real joystick where both canvases lie reaches the real one only.
    std::vector<std::string> pressed;
    Real().ClickStarted().Subscribe([&](Joystick&, engine::Vector2) { pressed.push_back("real"); });
    Ghost().ClickStarted().Subscribe([&](Joystick&, engine::Vector2) { pressed.push_back("ghost"); });
    const engine::Vector2 ringCentre = Flat(Real().Background()->GetTransform().Position());
    // Pressed through the input driver and not with Touch, since only a routed press can show
    // which of the two overlapping canvases catches it.
    input->Driver()->TouchDown(0, ringCentre);
    t.Step(2);
    input->Driver()->TouchUp(0, ringCentre);
    t.Step(2);
    EXPECT_EQ(pressed, std::vector<std::string>{"real"});
    ExpectQuiet("set-up");
}

TEST_F(JoystickTutorialTest, EachReleaseBringsTheGhostBackDimmerUntilTheLastEndsTheLessonWithAFade)
{
    Start();
    // Opacity is the share of touches left: with 4 it starts at 4/4 = 1, and the releases bring it
    // to 3/4, 2/4 and 1/4.
    tutorial->Show(4);
    EXPECT_TRUE(tutorial->IsShown());
    EXPECT_TRUE(GhostVisible());
    EXPECT_FLOAT_EQ(GhostOpacity(), 1.0f);
    EXPECT_TRUE(tutorial->Enabled()) << "the ghost sweeps";

    // The opacity each fade starts from. In the second round that is 0.75, so half the fade time
    // later about 0.375 is expected: the fade lasts equally long from a dimmer start.
    float shown = 1.0f;
    for (const float expected : {0.75f, 0.5f, 0.25f})
    {
        SCOPED_TRACE(expected);
        Touch();
        EXPECT_FALSE(tutorial->Enabled()) << "a touch stops the sweep";
        t.StepSeconds(JoystickTutorial::FADE_TIME / 2.0);
        EXPECT_NEAR(GhostOpacity(), shown / 2.0f, 0.05f) << "and fades the ghost";
        shown = expected;
        // Released halfway through the fade, so the ghost's return must also cancel that fade.
        // Otherwise the opacity would drift away during the second that follows.
        Release();
        EXPECT_TRUE(GhostVisible());
        EXPECT_FLOAT_EQ(GhostOpacity(), expected);
        EXPECT_TRUE(tutorial->Enabled());
        t.StepSeconds(1.0);
        EXPECT_FLOAT_EQ(GhostOpacity(), expected) << "a released ghost stays as it came back";
    }
    EXPECT_EQ(tutorial->ActivationsLeft(), 1);

    Touch();
    // A short hold leaves the ghost partly visible when the lesson ends, so the fade can be seen
    // going on after IsShown has turned false.
    t.StepSeconds(0.1);
    Release();
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_EQ(tutorial->ActivationsLeft(), 0);
    EXPECT_TRUE(GhostVisible()) << "the last fade is still running";
    t.StepSeconds(JoystickTutorial::FADE_TIME + 0.05);
    EXPECT_FALSE(GhostVisible());

    // Touches after the lesson leave the ghost alone.
    Touch();
    Release();
    t.Step(2);
    EXPECT_FALSE(GhostVisible());
    EXPECT_FALSE(tutorial->IsShown());
    ExpectQuiet("a whole lesson");
}

TEST_F(JoystickTutorialTest, AHeldTouchFadesTheGhostToNothingInHalfASecond)
{
    Start();
    tutorial->Show(2);
    Touch();
    t.StepSeconds(JoystickTutorial::FADE_TIME / 2.0);
    EXPECT_NEAR(GhostOpacity(), 0.5f, 0.05f);
    EXPECT_TRUE(GhostVisible());
    // The extra 0.05 seconds carries the clock past the end of the fade, where the image is
    // switched off as well.
    t.StepSeconds(JoystickTutorial::FADE_TIME / 2.0 + 0.05);
    EXPECT_FLOAT_EQ(GhostOpacity(), 0.0f);
    EXPECT_FALSE(GhostVisible());
    Release();
    EXPECT_TRUE(GhostVisible()) << "the release shows it again";
    // One of two touches is left, so 1/2, even though the fade had already reached 0.
    EXPECT_FLOAT_EQ(GhostOpacity(), 0.5f);
}

TEST_F(JoystickTutorialTest, AOneTouchLessonEndsAtTheFirstRelease)
{
    Start();
    tutorial->Show(1);
    // The touch itself uses up nothing; the count drops from 1 to 0 at the release, and that ends
    // the lesson.
    Touch();
    EXPECT_TRUE(tutorial->IsShown()) << "the touch only fades the ghost";
    Release();
    EXPECT_FALSE(tutorial->IsShown());
    t.StepSeconds(JoystickTutorial::FADE_TIME + 0.05);
    EXPECT_FALSE(GhostVisible());
}

TEST_F(JoystickTutorialTest, ShowWhileTheJoystickIsHeldWaitsForTheReleaseWhichCountsAsTheFirstTouch)
{
    Start();
    // Pressed before Show, so the lesson begins with the joystick already in use and must not draw
    // a ghost under the finger.
    Touch();
    tutorial->Show(4);
    EXPECT_TRUE(tutorial->IsShown());
    EXPECT_FALSE(GhostVisible());
    EXPECT_FALSE(tutorial->Enabled());
    // Frames alone must not bring the ghost out; it waits for the release, which takes 4 to 3 and
    // so gives 3/4.
    t.Step(5);
    EXPECT_FALSE(GhostVisible());

    Release();
    EXPECT_EQ(tutorial->ActivationsLeft(), 3);
    EXPECT_TRUE(GhostVisible());
    EXPECT_FLOAT_EQ(GhostOpacity(), 0.75f);
    EXPECT_TRUE(tutorial->Enabled());
}

// The ghost's knob swings from the origin point to the target point and back, a full swing every two sweep times.
TEST_F(JoystickTutorialTest, TheGhostKnobSweepsBetweenTheTwoScreenPoints)
{
    Start();
    t.Step(); // the canvas laid out
    const engine::Vector2 centre = Flat(Ghost().Background()->GetTransform().Position());
    // Turns a point given as shares of a 1280 x 720 screen into a unit direction from the ghost
    // ring's centre. For example {0.5, 0.33} is pixel (640, 237.6) and {0.7, 0.53} is (896,
    // 381.6).
    auto directionTo = [&](engine::Vector2 fraction) {
        return engine::Vec::Normalized(engine::Vector2{fraction.x * 1280.0f, fraction.y * 720.0f} - centre);
    };
    // Normalized so that only the knob's direction is compared, not how far it is pushed.
    auto knob = [&] { return engine::Vec::Normalized(Ghost().Input()); };
    const engine::Vector2 origin = directionTo({0.5f, 0.33f});
    const engine::Vector2 target = directionTo({0.7f, 0.53f});
    // Guards the checks below: they accept a distance of 0.01, so two directions closer than that
    // would pass whether or not the knob moved.
    ASSERT_GT(engine::Vec::Distance(origin, target), 0.05f) << "the two points must look apart from the ring";

    tutorial->Show(2);
    EXPECT_LT(engine::Vec::Distance(knob(), origin), 0.01f) << "pressed at the origin";
    t.StepSeconds(1.0);
    EXPECT_LT(engine::Vec::Distance(knob(), target), 0.01f) << "one sweep time later at the target";
    t.StepSeconds(1.0);
    EXPECT_LT(engine::Vec::Distance(knob(), origin), 0.01f) << "and back";
    // At 2.5 seconds the knob is on its way out again and must be away from both ends, which rules
    // out a jump between the two points.
    t.StepSeconds(0.5);
    const float halfway = engine::Vec::Distance(knob(), origin);
    EXPECT_GT(halfway, 0.01f);
    EXPECT_GT(engine::Vec::Distance(knob(), target), 0.01f);

    Touch();
    // Taken in mid-sweep and compared exactly later, as even a small further movement would mean
    // the sweep still runs.
    const engine::Vector2 held = Ghost().Input();
    t.StepSeconds(0.2);
    EXPECT_EQ(Ghost().Input(), held) << "a touch stops the sweep";
}

TEST_F(JoystickTutorialTest, TheDragHandShowsForTouchesFromFortyPercentOfTheHeightUpOutsideLessons)
{
    struct Case
    {
        float heightFraction;
        bool canShow;
        bool joystickVisible;
        bool lesson;
        bool shown;
    };
    Start();
    // The first two rows sit on either side of the limit, 280.8 and 288 pixels, and show that 0.4
    // itself counts. The other rows above it each break one condition: not allowed, joystick
    // hidden, lesson running.
    for (const Case& c : {Case{0.39f, true, true, false, false}, Case{0.4f, true, true, false, true},
                          Case{0.9f, true, true, false, true}, Case{0.9f, false, true, false, false},
                          Case{0.9f, true, false, false, false}, Case{0.9f, true, true, true, false}})
    {
        SCOPED_TRACE(testing::Message() << "height " << c.heightFraction << ", allowed " << c.canShow
                                        << ", joystick visible " << c.joystickVisible << ", lesson " << c.lesson);
        // One tutorial serves all rows, so both flags are set in each round and nothing carries
        // over from the row before.
        tutorial->SetCanShowDragTutorial(c.canShow);
        playerInput->joystickVisible = c.joystickVisible;
        if (c.lesson)
            tutorial->Show(3);
        Touch(c.heightFraction);
        EXPECT_EQ(DragHandShown(), c.shown);
        t.StepSeconds(0.3);
        EXPECT_EQ(DragHandShown(), c.shown) << "for as long as the touch is held";
        Release(c.heightFraction);
        EXPECT_FALSE(DragHandShown()) << "the release hides it";
        // A lesson of 3 still has 2 touches left after this release, so it is ended by hand before
        // the next round.
        tutorial->HideCompletely();
    }

    // Every time, also long after a lesson.
    tutorial->SetCanShowDragTutorial(true);
    playerInput->joystickVisible = true;
    // A one-touch lesson is over at its first release, so the touches that follow the long wait
    // lie outside lessons again.
    tutorial->Show(1);
    Touch();
    Release();
    t.StepSeconds(30.0);
    for (int time = 0; time < 3; ++time)
    {
        Touch(0.5f);
        EXPECT_TRUE(DragHandShown());
        Release(0.5f);
        EXPECT_FALSE(DragHandShown());
    }
}

TEST_F(JoystickTutorialTest, HideCompletelyEndsTheLessonAndFadesTheGhostOut)
{
    Start();
    tutorial->Show(3);
    t.StepSeconds(0.3);
    tutorial->HideCompletely();
    EXPECT_FALSE(tutorial->IsShown());
    // The sweep stops at once, while the ghost gets one fade time to disappear.
    EXPECT_FALSE(tutorial->Enabled());
    t.StepSeconds(JoystickTutorial::FADE_TIME + 0.05);
    EXPECT_FALSE(GhostVisible());
    Touch();
    Release();
    EXPECT_FALSE(GhostVisible()) << "a release after the end brings nothing back";
}

// A lesson of no touches is none: it used to show a ghost of opacity 0 / 0.
TEST_F(JoystickTutorialTest, ShowOfNoTouchesShowsNothingAndDividesNothing)
{
    Start();
    for (const int touches : {0, -1})
    {
        SCOPED_TRACE(touches);
        tutorial->Show(touches);
        EXPECT_FALSE(tutorial->IsShown());
        EXPECT_FALSE(GhostVisible());
        EXPECT_FALSE(std::isnan(GhostOpacity()));
        EXPECT_FALSE(std::isnan(tutorial->CurrentOpacity()));
        // At 0.6 of the height the drag hand appears only if no lesson is running, so it also
        // proves that Show started none.
        Touch(0.6f);
        EXPECT_TRUE(DragHandShown()) << "the drag hand works as without a lesson";
        Release(0.6f);
        t.Step(3);
        EXPECT_FALSE(GhostVisible());
        EXPECT_FALSE(std::isnan(GhostOpacity()));
    }
    ExpectQuiet("no lesson");
}

TEST_F(JoystickTutorialTest, AMissingTemplateOrASweepOfNoTimeNamesTheField)
{
    struct Case
    {
        std::string fields;
        const char* error;
    };
    for (const Case& c : {Case{DragHandTemplate, "JoystickTutorial 'Tutorial' has no _prefab"},
                          Case{InputCanvasTemplate, "JoystickTutorial 'Tutorial' has no _dragTutorialPrefab"},
                          Case{InputCanvasTemplate + ", " + DragHandTemplate + R"(, "_animationTime": 0)",
                               "JoystickTutorial 'Tutorial' has no _animationTime above 0"}})
    {
        SCOPED_TRACE(c.error);
        // Cleared so that the message found below comes from this round.
        t.Logs().Clear();
        EXPECT_THROW(Start(c.fields), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, c.error)) << t.DumpLogs();
        // The throw leaves Start unfinished, so what it loaded is removed before the next round
        // loads its scene under the same name.
        t->Scenes().UnloadAll();
    }
}

} // namespace Quorvane::Tutorial::Tests
