// The time-left label: whole seconds rounded halves-to-even, rebuilt only when they change (or when forced by the
// passed-time forms), written through its own builder without allocating, shown and hidden once per change.

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/core/Helpers/AddZeros.h"
#include "game/core/Helpers/TimeViewFormat.h"
#include "game/ui/UiRegistration.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{

using Quorvane::Displayer::SimpleDisplayer;
using Quorvane::UI::Details::AddZeros;
using Quorvane::UI::Details::TimeLeftTimerText;
using Quorvane::UI::Details::TimeTextFormat;
using Quorvane::UI::Details::TimeViewFormat;

// Builds the label by hand: the timer and its displayer sit on the root, the text on a child.
// Initialize is left to each test, so that a test can first change designer fields or clear one.
class TimeLeftTimerTextTest : public ::testing::Test
{
protected:
    TimeLeftTimerTextTest()
    {
        // All three sets of component types are registered before the scene is loaded and the
        // first component added.
        engine::RegisterUiComponents(t->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents(t->Components());
        Quorvane::UI::UiRegistration::RegisterComponents(t->Components());
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        engine::Scene& scene = *t->Scenes().ActiveScene();
        engine::GameObject& root = scene.CreateGameObject("TimeLeft");
        root.AddComponent<engine::RectTransform>();
        engine::GameObject& labelObject = scene.CreateGameObject("Label", &root.GetTransform());
        auto& labelRect = labelObject.AddComponent<engine::RectTransform>();
        text = &labelObject.AddComponent<engine::Text>();
        // A marker text: as long as it is still there, the label has written nothing.
        text->SetText("editor text");
        displayer = &root.AddComponent<SimpleDisplayer>();
        // The displayer's content is the text's object and not the root, so hiding switches off
        // the child while the timer's own object stays active.
        SetField(*displayer, "_content", engine::Ref<engine::RectTransform>(labelRect));
        label = &root.AddComponent<TimeLeftTimerText>();
        SetField(*label, "_timerLabel", engine::Ref<engine::Text>(*text));
        SetField(*label, "_displayer", engine::Ref<Quorvane::Displayer::BaseDisplayer>(*displayer));
    }

    // Reads the child's own active flag, which is what the displayer switches.
    bool LabelActive() const { return text->GetGameObject().ActiveSelf(); }

    engine::testing::TestEngine t;
    engine::Text* text = nullptr;
    SimpleDisplayer* displayer = nullptr;
    TimeLeftTimerText* label = nullptr;
};

TEST_F(TimeLeftTimerTextTest, SecondsRoundToTheNearestWholeSecondHalvesToEven)
{
    label->Initialize();
    struct Case
    {
        float seconds;
        const char* shown;
    };
    // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4. 124.6 becomes 125, which
    // is 2 * 60 + 5, and 3725 is 3600 + 2 * 60 + 5. Neighbouring cases never round to the same
    // second, since an unchanged second would leave the previous text standing.
    for (const Case& c : {Case{2.5f, "2s"}, Case{3.5f, "4s"}, Case{3.49f, "3s"}, Case{124.6f, "2m 5s"},
                          Case{3725.0f, "1h 2m 5s"}, Case{7.2f, "7s"}})
    {
        label->SetTimeLeftBySecondsLeft(c.seconds);
        EXPECT_EQ(text->GetText(), c.shown) << c.seconds;
    }
}

TEST_F(TimeLeftTimerTextTest, FormatsZerosViewPrefixAndPostfixFollowTheDesignersSettings)
{
    struct Case
    {
        TimeTextFormat format;
        AddZeros zeros;
        TimeViewFormat view;
        int seconds;
        const char* shown;
    };
    SetField(*label, "_prefix", std::string("in "));
    SetField(*label, "_postfix", std::string("!"));
    label->Initialize();
    // Each case changes the seconds: the same seconds would keep the text built before.
    for (const Case& c : {
             // With dots, Auto zeros pad to two digits and the Auto view drops empty minutes, so 7
             // gives "07" while MM_SS keeps them and 8 gives "00:08". As words, Auto zeros do not
             // pad: 9 under MM_SS is "0m 9s", and it takes ForceAdd to turn 126 into "02m 06s".
             Case{TimeTextFormat::SeparatesWithDots, AddZeros::Auto, TimeViewFormat::Auto, 125, "in 02:05!"},
             Case{TimeTextFormat::SeparatesWithDots, AddZeros::Auto, TimeViewFormat::Auto, 7, "in 07!"},
             Case{TimeTextFormat::SeparatesWithDots, AddZeros::Auto, TimeViewFormat::MM_SS, 8, "in 00:08!"},
             Case{TimeTextFormat::SeparatesWithDots, AddZeros::ForceRemove, TimeViewFormat::Auto, 125, "in 2:5!"},
             Case{TimeTextFormat::TimeAsWords, AddZeros::ForceAdd, TimeViewFormat::Auto, 126, "in 02m 06s!"},
             Case{TimeTextFormat::TimeAsWords, AddZeros::Auto, TimeViewFormat::MM_SS, 9, "in 0m 9s!"},
         })
    {
        // The settings go in before the time, because it is the change of seconds that is relied
        // on to build the text with them.
        label->SetShowFormat(c.format);
        label->SetShowZeros(c.zeros);
        label->SetTimeLeftViewFormat(c.view);
        label->SetTimeLeftBySecondsLeft(c.seconds);
        EXPECT_EQ(text->GetText(), c.shown) << c.seconds;
    }
}

TEST_F(TimeLeftTimerTextTest, OnlyAChangeOfWholeSecondsRebuildsUnlessThePassedTimeFormsForceIt)
{
    label->Initialize();
    // A new label remembers 0: asking for 0 keeps what the designer wrote.
    label->SetTimeLeftBySecondsLeft(0);
    // 0.3 rounds to 0, the remembered value, so this call changes nothing either.
    label->SetTimeLeftBySecondsLeft(0.3f);
    EXPECT_EQ(text->GetText(), "editor text");

    label->SetTimeLeftBySecondsLeft(5);
    EXPECT_EQ(text->GetText(), "5s");
    text->SetText("overwritten");
    // 4.6 rounds to 5, which is already shown, so the foreign text survives.
    label->SetTimeLeftBySecondsLeft(4.6f);
    EXPECT_EQ(text->GetText(), "overwritten") << "the same whole seconds must not rebuild";

    // The passed-time forms rebuild every time, and never show less than zero.
    label->SetTimeLeftByPassed(5.0f, 10.0f);
    // 10 - 5 leaves the same 5 seconds as before, yet the overwritten text is replaced: the
    // passed-time form does not compare first.
    EXPECT_EQ(text->GetText(), "5s");
    // 10 - 12 would be -2 and is held at 0.
    label->SetTimeLeftByPassed(12.0f, 10.0f);
    EXPECT_EQ(text->GetText(), "0s");
    text->SetText("overwritten");
    label->SetTimeLeftByPassed(12.0f, 10.0f);
    EXPECT_EQ(text->GetText(), "0s");
    // A quarter of 20 s has passed, which leaves 15.
    label->SetTimeLeftByPassedNormalized(0.25f, 20.0f);
    EXPECT_EQ(text->GetText(), "15s");
    EXPECT_EQ(label->CurrentSecondsLeft(), 15);
}

TEST_F(TimeLeftTimerTextTest, ALabelFedEveryFrameAllocatesNothing)
{
    SetField(*label, "_prefix", std::string("Time: "));
    label->Initialize();
    // The first texts grow the label's own storage once.
    label->SetTimeLeftBySecondsLeft(3725);
    // A different second from the line before, so the text really is built a second time before
    // counting starts.
    label->SetTimeLeftBySecondsLeft(3724);
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            // The two calls never agree on the seconds within these 600 frames, so the text is
            // rebuilt on every call and not skipped as unchanged.
            for (int frame = 0; frame < 600; ++frame)
            {
                label->SetTimeLeftBySecondsLeft(3600.0f - frame * 0.37f);
                label->SetTimeLeftByPassed(frame * 0.5f, 4000.0f);
            }
        });
    EXPECT_EQ(allocations, 0u);
    // The last frame is 599: 4000 - 299.5 = 3700.5, a half that goes to the even 3700, which is 1
    // h, 1 min and 40 s.
    EXPECT_EQ(text->GetText(), "Time: 1h 1m 40s");
}

TEST_F(TimeLeftTimerTextTest, ShowAndHideActOnlyOnAChange)
{
    label->Initialize();
    int hides = 0;
    int shows = 0;
    displayer->HideStarted.Subscribe([&] { ++hides; });
    displayer->ShowStarted.Subscribe([&] { ++shows; });

    label->Show();
    EXPECT_EQ(shows, 0) << "a new label already counts as shown";
    label->Hide();
    label->Hide();
    label->HideImmediate();
    // Three requests to hide, the immediate one included, start a single hide; the later two find
    // the label hidden already.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(label->IsShowed());
    // No frame is stepped anywhere in this test, so the displayer has to switch the object within
    // the call.
    EXPECT_FALSE(LabelActive());
    label->Show();
    label->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(LabelActive());
    // This time the label is shown, so the immediate form has to do the hiding itself.
    label->HideImmediate();
    EXPECT_FALSE(LabelActive());
    EXPECT_FALSE(label->IsShowed());
}

TEST_F(TimeLeftTimerTextTest, ALabelWithoutItsTextOrDisplayerIsAConfigurationError)
{
    // An empty reference replaces the text set by the constructor, before Initialize has looked at
    // it.
    SetField(*label, "_timerLabel", engine::Ref<engine::Text>());
    EXPECT_THROW(label->Initialize(), engine::ConfigurationError);
    // The log has to name the empty field, so that whoever set up the label can find it.
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "has no _timerLabel")) << t.DumpLogs();
}

} // namespace QuorvaneTests
