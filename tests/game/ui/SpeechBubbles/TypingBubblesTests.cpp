// Bubbles type their lines: the first letter at once, then a pause chosen by each next character; a line ends once
// its last character is shown (an empty one at once). Each letter is voiced at the speaker's place, so a speaker
// off screen types in silence. The background follows the text, quickly as it grows and slowly as it shrinks. A
// speaker destroyed with his bubble out lets go of it: the bubble stays where it was, finishes and goes back.

#include "engine/testing/AllocationCounter.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/ui/SpeechBubbles/Contracts/CopyRectSize.h"
#include "game/ui/SpeechBubbles/Contracts/SmoothTextUpdater.h"
#include "tests/game/ui/Missions/MissionPanelBuilder.h"
#include "tests/game/ui/SpeechBubbles/BubblesFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::UI::SpeechBubbles::CopyRectSize;
using Quorvane::UI::SpeechBubbles::SmoothTextUpdater;

// What the typewriter shows, step by step.
struct Typed
{
    // Must be made before ShowText is called, because the first letter, and the end of a short
    // line, are reported from inside that call.
    explicit Typed(SmoothTextUpdater& updater)
    {
        updater.TextUpdated.Subscribe([this](const std::string& text) { shown.push_back(text); });
        updater.AllMessageShowed.Subscribe([this](const std::string& text) { ended.push_back(text); });
    }
    // Each entry is the whole text so far, not the added letter: "ab" gives "a", then "ab".
    std::vector<std::string> shown;
    // Gets one entry for each finished line, with its full text.
    std::vector<std::string> ended;
};

// The pause belongs to the character about to appear: the comma comes 0.2 s after "b", and the
// space after the comma takes its own 0.1 s.
TEST(SmoothTextUpdaterTest, TheFirstLetterShowsAtOnceAndEachNextAfterThePauseItsOwnCharacterChooses)
{
    SmoothTextUpdater updater;
    Typed typed(updater);
    updater.ShowText("ab, cde.");
    EXPECT_EQ(typed.shown, (std::vector<std::string>{"a"}));
    // Before: b, ',', ' ', c, d, e, '.'.
    const std::vector<float> pauses{0.05f, 0.2f, 0.1f, 0.05f, 0.05f, 0.05f, 0.3f};
    // Eight characters need seven pauses, as the first one shows without any.
    for (std::size_t i = 0; i < pauses.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Stops 0.002 s short of the pause, and the next update goes 0.002 s past it: 0.048 s,
        // then 0.052 s for a letter. The excess must not carry over to the next pause, or a later
        // letter would come before its check.
        updater.Update(pauses[i] - 0.002f);
        EXPECT_EQ(typed.shown.size(), i + 1) << "not before its pause";
        updater.Update(0.004f);
        // Asserted, not just expected: exactly one character may come from each pause, and the
        // rounds that follow count on it.
        ASSERT_EQ(typed.shown.size(), i + 2);
        // The prefix grows with the round: i = 0 gives "ab" and i = 6 all eight characters.
        EXPECT_EQ(typed.shown.back(), std::string("ab, cde.").substr(0, i + 2));
    }
    EXPECT_EQ(typed.ended, (std::vector<std::string>{"ab, cde."}));
    EXPECT_FALSE(updater.IsTyping());
    // Longer than the longest pause, so a letter still pending would show up here.
    updater.Update(1.0f);
    EXPECT_EQ(typed.shown.size(), 8u) << "nothing after the end";
}

// Five seconds would cover the pauses of both "b" and "c", yet one update adds "b" alone. After a
// hitch the text goes on letter by letter and does not jump.
TEST(SmoothTextUpdaterTest, ALongFrameAddsOneCharacterOnly)
{
    SmoothTextUpdater updater;
    Typed typed(updater);
    updater.ShowText("abc");
    updater.Update(5.0f);
    EXPECT_EQ(typed.shown.back(), "ab");
}

// One case of a line that has nothing left to type after its first step.
struct ShortLine
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* line;
};

class ShortLineTest : public ::testing::TestWithParam<ShortLine>
{
};

TEST_P(ShortLineTest, EndsAtOnce)
{
    SmoothTextUpdater updater;
    Typed typed(updater);
    updater.ShowText(GetParam().line);
    // The empty line must still report a text, the empty one, or a label would keep the line
    // before it.
    EXPECT_EQ(typed.shown, (std::vector<std::string>{GetParam().line}));
    EXPECT_EQ(typed.ended, (std::vector<std::string>{GetParam().line}));
    EXPECT_FALSE(updater.IsTyping());
}

// The accented character is one UTF-8 character made of two bytes. It has to appear whole in the
// first step; a typewriter going byte by byte would show half of it first and not end at once.
INSTANTIATE_TEST_SUITE_P(Lines, ShortLineTest,
                         ::testing::Values(ShortLine{"OneCharacter", "!"}, ShortLine{"Empty", ""},
                                           ShortLine{"OneAccentedCharacter", "\xc3\xa9"}),
                         [](const ::testing::TestParamInfo<ShortLine>& info) { return std::string(info.param.name); });

// An audio player whose screen ends at x = 50: sounds past it are not played.
class HalfScreenAudio final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    // There is no container to return a reference to, so code that starts to ask for one fails the
    // test loudly.
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        throw std::logic_error("no sounds container here");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    // Records wherever the sound comes from, so a letter voiced without the visibility check would
    // break the expected silence.
    void PlaySound(const Quorvane::Core::Sounds::SoundData* sound) override { played.push_back(sound); }
    // The edge itself still counts as on screen: x = 50 is recorded, x = 100 returns false and
    // leaves no trace.
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData* sound, const engine::Vector3& at) override
    {
        if (at.x > 50.0f)
            return false;
        played.push_back(sound);
        return true;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool) override {}

    // Holds plain pointers in the order of play, for comparison with the fixture's sounds; it owns
    // none of them.
    std::vector<const Quorvane::Core::Sounds::SoundData*> played;
};

class TypingBubblesTest : public BubblesFixture
{
protected:
    // The labels a bubble shows, once each, until it goes back to its pool.
    std::vector<std::string> LabelsUntilReleased(SpeechBubble& bubble, double seconds)
    {
        // The label is read before each step, so the letter shown on creation is caught as well.
        // Only neighbouring repeats are merged: a text that came back later would be listed again.
        std::vector<std::string> labels;
        bool released = false;
        bubble.Released().Subscribe([&released](SpeechBubble&) { released = true; });
        // Turns seconds into 60 fps frames, 5.0 into 300, and stops at the release so that the
        // text of a pooled bubble is not listed.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !released; ++frame)
        {
            if (labels.empty() || labels.back() != Label(bubble))
                labels.push_back(Label(bubble));
            t.Step();
        }
        // Fails when the time ran out first, which tells a bubble that is stuck from one with
        // wrong labels.
        EXPECT_TRUE(released);
        return labels;
    }
};

// The list shows that each line starts afresh: "c" follows "ab" and is not added to it.
TEST_F(TypingBubblesTest, ThreeLinesTypeOneAfterTheOtherInOneBubbleReleasedOnceAtTheEnd)
{
    auto dialog = MakeDialog("Three", DialogSpeaker::Player, {"ab", "cd", "e"}, 0.5f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*dialog, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    // A count of its own, since the helper notes only that a release came: two in the same frame
    // would go unseen there.
    int released = 0;
    bubble->Released().Subscribe([&released](SpeechBubble&) { ++released; });
    EXPECT_EQ(LabelsUntilReleased(*bubble, 5.0), (std::vector<std::string>{"a", "ab", "c", "cd", "e"}));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
    EXPECT_FALSE(speaker.player->HasSpeechBubble());
}

// The blank between "ab" and "c" is a label really seen: the empty line replaces the text before
// it and stays up for at least one frame.
TEST_F(TypingBubblesTest, AnEmptyLineEndsAtOnceAndTheDialogGoesOn)
{
    auto dialog = MakeDialog("Gap", DialogSpeaker::Player, {"ab", "", "c"}, 0.3f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*dialog, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(LabelsUntilReleased(*bubble, 3.0), (std::vector<std::string>{"a", "ab", "", "c"}));
}

// Runs a service of its own, wired to the half-screen audio, as the fixture's creator already
// plays to another recorder.
TEST_F(TypingBubblesTest, EachLetterIsVoicedAtTheSpeakerSoASpeakerOffScreenTypesInSilence)
{
    auto& halfScreen = Scene().CreateGameObject("HalfScreenAudio").AddComponent<HalfScreenAudio>();
    auto& service = Scene().CreateGameObject("Bubbles").AddComponent<SpeechBubblesCreatorPooled>();
    SetField(service, "_bubbleTemplate", engine::Ref<SpeechBubble>(Template()));
    SetField(service, "_dialogVisualsData", engine::Ref<DialogVisualsData>(*visuals));
    service.Construct(*camera, halfScreen);
    service.Initialize();
    auto dialog = MakeDialog("Hey", DialogSpeaker::Player, {"hey"}, 0.2f);

    // Twice as far out as the audible edge at x = 50.
    Speaker far = MakeSpeaker("Far", {100.0f, 0.0f, 0.0f});
    ASSERT_NE(service.CreateSpeechBubble(*dialog, *far.player), nullptr) << "he still gets his bubble";
    t.StepSeconds(1.0);
    // Checked before the near speaker starts, because both are recorded in the same list.
    EXPECT_TRUE(halfScreen.played.empty());

    // Same dialog, same service: only the place differs, so the place alone decides whether the
    // letters are heard.
    Speaker near = MakeSpeaker("Near", {0.0f, 0.0f, 0.0f});
    SpeechBubble* bubble = service.CreateSpeechBubble(*dialog, *near.player);
    ASSERT_NE(bubble, nullptr);
    t.StepSeconds(1.0);
    // The line takes 0.1 s to type and 0.2 s to wait, so after 1 s the dialog is over and the
    // label still holds its last text.
    EXPECT_EQ(Label(*bubble), "hey");
    // Three letters give three entries, so the first letter, shown on creation, is voiced too.
    EXPECT_EQ(halfScreen.played,
              (std::vector<const SoundData*>{playerSound.get(), playerSound.get(), playerSound.get()}))
        << "the player's sound, once a letter";
}

// Unlike a speaker who goes altogether, this one loses only his node: the dialog player lives on
// and must answer sensibly afterwards.
TEST_F(TypingBubblesTest, ASpeakerDestroyedWithHisBubbleOutLetsGoOfItAndTheBubbleStaysFinishesAndGoesBack)
{
    auto first = MakeDialog("First", DialogSpeaker::Player, {"one", "two"}, 0.5f);
    auto second = MakeDialog("Second", DialogSpeaker::Player, {"three"}, 0.5f);
    // The dialog player outlives its speaker's node, as one kept by another piece does.
    Speaker speaker = MakeSpeaker("Speaker", {2.0f, 0.0f, 0.0f});
    SpeechBubble* bubble = creator->CreateSpeechBubble(*first, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    creator->CreateSpeechBubble(*second, *speaker.player);
    int released = 0;
    bubble->Released().Subscribe([&released](SpeechBubble&) { ++released; });
    // At 0.2 s "one" is typed and its 0.5 s wait still runs, so the speaker goes in the middle of
    // the dialog.
    t.StepSeconds(0.2);
    // Taken while the speaker still stands there, to compare exactly with the place after he has
    // gone.
    const engine::Vector3 where = bubble->GetTransform().Position();

    engine::Object::Destroy(*speaker.object);
    t.Step();
    EXPECT_FALSE(speaker.player->HasSpeechBubble()) << "he let go of it";
    EXPECT_EQ(speaker.player->SpeechBubble(), nullptr);
    auto third = MakeDialog("Third", DialogSpeaker::Player, {"four"}, 0.5f);
    // Having let go of his bubble he is no longer busy, yet with no node to hang over he must not
    // get a new one.
    EXPECT_EQ(creator->CreateSpeechBubble(*third, *speaker.player), nullptr) << "nobody to show it over";

    t.StepSeconds(0.5);
    EXPECT_EQ(bubble->GetTransform().Position(), where) << "it stays put";
    // With the target cleared, the bubble has no destroyed transform left to follow.
    EXPECT_EQ(bubble->MovementTarget(), nullptr);
    t.StepSeconds(2.0);
    EXPECT_EQ(released, 1);
    // The second dialog was queued before the speaker went, and must not be taken up once he has
    // let go.
    EXPECT_EQ(bubble->CurrentDialog(), first.get()) << "it finished its own dialog, not the queued one";
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
}

// Measures the typing bubble and the mission panel in the same frames, after one full round of
// each.
TEST_F(TypingBubblesTest, FramesOfATypingBubbleAndASlidingMissionAllocateNothing)
{
    auto& progression = Scene().CreateGameObject("Progression").AddComponent<Quorvane::Progression::LevelProgression>();
    MissionPanelParts missions = BuildMissionPanel(Scene());
    missions.panel->Construct(progression);
    missions.panel->Initialize();
    Quorvane::Progression::SimpleMessageMissionData first, second;
    SetField(first, "_simpleMessage", std::string("Talk to the elder by the well"));
    SetField(second, "_simpleMessage", std::string("Collect Wood for the new quarry"));
    auto dialog = MakeDialog("Long", DialogSpeaker::Player, {"A first line, typed at length.", "And another."}, 0.5f);
    Speaker speaker = MakeSpeaker("Speaker");
    // Reserved before the warm-up, so it must hold both rounds: 2 x (30 + 12) = 84 characters at
    // one sound each.
    audio->played.reserve(1024); // the recording, not the bubbles
    // One round to make the bubble and grow what the labels keep.
    missions.panel->ShowMission(&first, false);
    missions.panel->ShowMission(&second, false);
    creator->CreateSpeechBubble(*dialog, *speaker.player);
    // The two lines type in about 2.1 + 0.85 s, so six seconds cover them with their waits and the
    // hide.
    t.StepSeconds(6.0);
    ASSERT_EQ(creator->ShownBubblesCount(), 0);

    missions.panel->ShowMission(&first, false);
    missions.panel->ShowMission(&second, false);
    // Makes sure the panel is moving when the count starts, or its part of the test would prove
    // nothing.
    ASSERT_TRUE(missions.panel->IsAnimating());
    ASSERT_NE(creator->CreateSpeechBubble(*dialog, *speaker.player), nullptr);
    engine::testing::AllocationCounter counter;
    // The first line alone needs about 2.1 s, so the bubble is typing through all 120 measured
    // frames.
    for (int frame = 0; frame < 60 * 2; ++frame)
        t.Step();
    // Read before the label check below, whose comparison may allocate memory itself.
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(missions.currentLabel->GetText(), "Collect Wood for the new quarry") << "typed and slid in meanwhile";
}

// A background and a text rectangle side by side, the background sized by the record.
class CopyRectSizeTest : public BubblesFixture
{
protected:
    // The background starts 40 larger than the text both ways, 140 x 80 against 100 x 40. This is
    // the margin that GapAfter expects, so the pair starts out matched.
    CopyRectSizeTest()
    {
        background = &Scene().CreateGameObject("Background").AddComponent<engine::RectTransform>();
        text = &Scene().CreateGameObject("Text").AddComponent<engine::RectTransform>();
        background->SetSizeDelta({140.0f, 80.0f});
        text->SetSizeDelta({100.0f, 40.0f});
        SetField(autoSize, "_target", engine::Ref<engine::RectTransform>(*background));
        SetField(autoSize, "_copySizeFrom", engine::Ref<engine::RectTransform>(*text));
        autoSize.Initialize();
    }
    // The background's distance to its goal after `seconds` of 60 fps frames.
    float GapAfter(float seconds)
    {
        // The small allowance absorbs rounding in the summed time: 0.2 s gives 12 frames and not a
        // 13th.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 1.0f / 60.0f)
            autoSize.UpdateSize(1.0f / 60.0f);
        // Looks at the height alone, and without a sign, so overshooting counts as distance as
        // well.
        return std::abs(background->GetRect().height - (text->GetRect().height + 40.0f));
    }

    engine::RectTransform* background = nullptr;
    engine::RectTransform* text = nullptr;
    // Nothing else steps it: time passes for it only through GapAfter, not through the engine's
    // frames.
    CopyRectSize autoSize;
};

TEST_F(CopyRectSizeTest, TheBackgroundGrowsQuicklyShrinksSlowlyAndStopsOnceItMatches)
{
    // The goal moves from 80 to 240 + 40 = 280, which opens a gap of 200.
    text->SetSizeDelta({100.0f, 240.0f});
    // The bound fits a critically damped approach at a rate of 2 / 0.05 = 40 a second: after 0.2
    // s, 200 x (1 + 8) x e^-8, about 0.6 px, is left.
    EXPECT_LT(GapAfter(0.2f), 1.0f) << "200 px closed within 0.2 s: smoothing 0.05 s";
    EXPECT_LT(GapAfter(1.0f), 1e-3f);

    text->SetSizeDelta({100.0f, 40.0f});
    // Kept in a variable because each call moves the background on: a second call would measure a
    // later moment.
    const float gap = GapAfter(0.2f);
    // With smoothing 0.2 s the rate is 10 a second, and 200 x (1 + 2) x e^-2 leaves about 81 px,
    // between the bounds of 60 and 100. Growing at this speed would have failed the first check.
    EXPECT_GT(gap, 200.0f * 0.3f) << "smoothing 0.2 s: some 40 % of the way left";
    EXPECT_LT(gap, 200.0f * 0.5f);

    // Called only to let time pass, 15 times the slow smoothing, so the height is at rest before
    // it is noted.
    GapAfter(3.0f);
    const float settled = background->GetRect().height;
    // Sets the same size again, which must not start a new movement.
    text->SetSizeDelta({100.0f, 40.0f});
    GapAfter(1.0f);
    // Compared exactly, with no tolerance: once it matches, the height must stop changing
    // altogether and not creep on by tiny steps.
    EXPECT_EQ(background->GetRect().height, settled);
    // The text stayed 100 wide throughout, so the width must still be 100 + 40.
    EXPECT_EQ(background->GetRect().width, 140.0f);
}

} // namespace
} // namespace QuorvaneTests
