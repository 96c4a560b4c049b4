// Dialog data as the bubbles read it: the colour and typing sound per speaker with their fallbacks, and a dialog's
// lines shown one after the other, each for its wait, before the bubble hides.

#include "engine/core/Log.h"
#include "tests/game/ui/SpeechBubbles/BubblesFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

class DialogDataTest : public BubblesFixture
{
protected:
    // Counts the bubble's StartHiding, with the time it came.
    struct HideWatch
    {
        explicit HideWatch(SpeechBubble& bubble) : action(Action::Bind<&HideWatch::OnStartHiding>(*this))
        {
            bubble.StartHiding.Add(action);
        }
        void OnStartHiding(SpeechBubble&) { ++count; }
        using Action = Quorvane::Helpers::Action<SpeechBubble&>;
        Action action;
        int count = 0;
    };
};

TEST_F(DialogDataTest, EachSpeakerHasItsColourAndSoundAndOneWithoutAnEntryIsMagentaWithTheDefaultSound)
{
    struct Case
    {
        DialogSpeaker speaker;
        engine::Color color;
        const SoundData* sound;
    };
    const Case cases[] = {
        {DialogSpeaker::Player, Cream, playerSound.get()},
        // An entry without a sound is silent: the default is only for speakers without an entry.
        {DialogSpeaker::Worker, Blue, nullptr},
        {DialogSpeaker::Enemy, engine::Color(1.0f, 0.0f, 1.0f, 1.0f), defaultSound.get()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.speaker));
        EXPECT_EQ(visuals->GetColorForSpeaker(c.speaker), c.color);
        EXPECT_EQ(visuals->GetSoundForSpeaker(c.speaker), c.sound);

        // The bubble tints its background with the colour and plays the sound (none for a silent speaker).
        audio->played.clear();
        auto dialog = MakeDialog("Line", c.speaker, {"Hey"});
        Speaker speaker = MakeSpeaker("Speaker");
        SpeechBubble* bubble = creator->CreateSpeechBubble(*dialog, *speaker.player);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(Background(*bubble), c.color);
        EXPECT_EQ(audio->played, c.sound ? std::vector<const SoundData*>{c.sound} : std::vector<const SoundData*>{});
        t.StepSeconds(4.0);
    }
}

TEST_F(DialogDataTest, ThreeLinesOfThreeSecondsShowInTurnAndTheBubbleStartsHidingOnceTheLastIsTypedAndWaited)
{
    auto dialog = MakeDialog("Three", DialogSpeaker::Player, {"One.", "Two.", "Three."}, 3.0f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*dialog, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    HideWatch hides(*bubble);

    // Each line is typed in (0.4 s for "One." and "Two.", 0.5 s for "Three.") and then waits its 3 s.
    struct Moment
    {
        double at; // seconds since the dialog started
        const char* line;
    };
    const Moment moments[] = {{0.0, "O"},    {0.6, "One."},   {3.3, "One."},   {4.0, "Two."},
                              {6.7, "Two."}, {7.5, "Three."}, {10.1, "Three."}};
    double now = 0.0;
    for (const Moment& m : moments)
    {
        t.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(Label(*bubble), m.line) << m.at << " s";
        EXPECT_EQ(hides.count, 0) << m.at << " s";
    }
    t.StepSeconds(0.4);
    EXPECT_EQ(hides.count, 1);
    EXPECT_EQ(bubble->CurrentState(), SpeechBubble::BubbleState::Hiding);
    EXPECT_EQ(audio->played, std::vector<const SoundData*>(4 + 4 + 6, playerSound.get())) << "one sound a letter";
}

TEST_F(DialogDataTest, ADialogWithoutLinesShowsNothingAndHidesAfterItsWait)
{
    auto bare = MakeDialog("Bare", DialogSpeaker::Player, {}, 1.0f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*bare, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    HideWatch hides(*bubble);
    EXPECT_EQ(Label(*bubble), "");
    EXPECT_TRUE(audio->played.empty());
    t.StepSeconds(0.9);
    EXPECT_EQ(hides.count, 0);
    t.StepSeconds(0.2);
    EXPECT_EQ(hides.count, 1);
    t.StepSeconds(0.5);
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
