// The scene's speech bubbles: one bubble a speaker, following him and facing the camera; dialogs asked of a busy
// speaker wait in his queue, once each, and follow in the same bubble; a bubble goes back to its pool once, when
// its last dialog has hidden; a service without its template or visuals stops the scene.

#include "engine/core/ConfigurationError.h"
#include "engine/testing/AllocationCounter.h"
#include "tests/game/ui/SpeechBubbles/BubblesFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

// Writes down every dialog a bubble shows, in order, and each time it goes back to its pool.
struct BubbleLog
{
    // The handler keeps this log's address, so the log must stay in place while the bubble can
    // still be released.
    explicit BubbleLog(Quorvane::UI::SpeechBubbles::SpeechBubble& bubble)
    {
        bubble.Released().Subscribe([this](Quorvane::UI::SpeechBubbles::SpeechBubble&) { ++released; });
    }
    // Counts from the moment the log is made; a release before that is missed.
    int released = 0;
};

// Adds nothing to the fixture but a suite name of its own.
class SpeechBubblesTest : public BubblesFixture
{
};

// "Hello" types in 4 x 0.05 = 0.2 s and then waits the default 3 s, so the bubble is still out
// after the one second stepped below.
TEST_F(SpeechBubblesTest, ABubbleHangsOverItsSpeakerFacingTheCameraAndFollowsHim)
{
    auto hello = MakeDialog("Hello", DialogSpeaker::Player, {"Hello"});
    Speaker speaker = MakeSpeaker("Speaker", {2.0f, 0.0f, 3.0f});
    // The result can be null, for a speaker marked busy without a bubble or one whose node is
    // destroyed, hence the assertion before its use.
    SpeechBubble* bubble = creator->CreateSpeechBubble(*hello, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(speaker.player->SpeechBubble(), bubble);
    EXPECT_TRUE(speaker.player->HasSpeechBubble());
    EXPECT_EQ(creator->ShownBubblesCount(), 1);
    EXPECT_EQ(bubble->CurrentDialog(), hello.get());
    EXPECT_EQ(Label(*bubble), "H") << "typed from its first letter, shown at once";
    EXPECT_EQ(&bubble->GetTransform().Parent()->GetGameObject(), &creator->GetGameObject())
        << "pooled under the service";

    // The prefab's offset lifts it over the head, at once.
    const engine::Vector3 offset = bubble->GetTransform().Position() - engine::Vector3{2.0f, 0.0f, 3.0f};
    // No frame has run yet, so these checks hold only if creating the bubble also places and turns
    // it, with no first frame at a wrong spot.
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_GT(offset.y, 1.5f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-4f);
    const engine::Quaternion facing = bubble->GetTransform().Rotation();
    const engine::Quaternion view = camera->Rotation();
    // For unit quaternions the dot product is 1 or -1 when both stand for the same rotation, as q
    // and -q turn alike. The absolute value accepts either sign.
    EXPECT_NEAR(std::abs(facing.w * view.w + facing.x * view.x + facing.y * view.y + facing.z * view.z), 1.0f, 1e-4f);

    speaker.object->GetTransform().SetPosition({6.0f, 0.0f, 3.0f});
    t.StepSeconds(1.0);
    EXPECT_NEAR(bubble->GetTransform().Position().x, 6.0f, 0.01f) << "it follows its speaker";
}

// Covers both kinds of duplicate: the dialog on show and one already waiting. Each request returns
// the speaker's current bubble, whether or not it added anything.
TEST_F(SpeechBubblesTest, TheSameDialogAskedAgainOrQueuedTwiceIsShownOnceAndTheOthersFollowInArrivalOrder)
{
    auto first = MakeDialog("First", DialogSpeaker::Player, {"one"}, 1.0f);
    auto second = MakeDialog("Second", DialogSpeaker::Player, {"two"}, 1.0f);
    auto third = MakeDialog("Third", DialogSpeaker::Player, {"three"}, 1.0f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*first, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(creator->CreateSpeechBubble(*first, *speaker.player), bubble) << "the one it shows";
    EXPECT_EQ(creator->CreateSpeechBubble(*second, *speaker.player), bubble);
    EXPECT_EQ(creator->CreateSpeechBubble(*third, *speaker.player), bubble);
    EXPECT_EQ(creator->CreateSpeechBubble(*second, *speaker.player), bubble) << "queued already";
    // Five requests leave one dialog on show and two waiting, as the repeats of First and Second
    // add nothing.
    EXPECT_EQ(speaker.player->QueuedDialogsCount(), 2);
    EXPECT_EQ(creator->ShownBubblesCount(), 1);

    std::vector<std::string> shown;
    const DialogData* last = nullptr;
    // Five seconds are enough: the dialogs need about 1.1 + 1.1 + 1.2 = 3.4 s to type and wait,
    // plus the hide.
    for (int frame = 0; frame < 60 * 5; ++frame)
    {
        // Looking before each step catches the first dialog too. The state check keeps a bubble
        // that has finished from being read as showing something.
        if (bubble->CurrentDialog() != last && bubble->CurrentState() != SpeechBubble::BubbleState::Hided)
        {
            last = bubble->CurrentDialog();
            shown.push_back(last->Name());
        }
        t.Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_FALSE(speaker.player->HasSpeechBubble());
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
}

// The second dialog belongs to a worker though the same dialog player shows it, so the tint has to
// come from the dialog's own speaker field.
TEST_F(SpeechBubblesTest, TwoDialogsForABusySpeakerPlayInOneBubbleThatGoesBackToItsPoolOnceAtTheEnd)
{
    auto first = MakeDialog("First", DialogSpeaker::Player, {"one"}, 1.0f);
    auto second = MakeDialog("Second", DialogSpeaker::Worker, {"two"}, 1.0f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*first, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    // Made while the bubble is on its first dialog, so a release between the two dialogs would be
    // counted.
    BubbleLog log(*bubble);
    creator->CreateSpeechBubble(*second, *speaker.player);

    // "one" types in 0.1 s and waits 1 s; "two" types in 0.1 s more.
    t.StepSeconds(1.3);
    // At 1.3 s the first dialog has ended (0.1 + 1.0 = 1.1 s) and the second is typed in full (1.2
    // s) but still waits, until about 2.2 s.
    EXPECT_EQ(bubble->CurrentDialog(), second.get());
    EXPECT_EQ(Label(*bubble), "two");
    EXPECT_EQ(Background(*bubble), Blue) << "tinted for the new speaker";
    EXPECT_EQ(log.released, 0) << "kept up between the two";
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());

    t.StepSeconds(3.0);
    EXPECT_EQ(log.released, 1);
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(creator->ShownBubblesCount(), 0);

    // The next dialog takes the freed bubble, and it is released once more only.
    auto third = MakeDialog("Third", DialogSpeaker::Player, {"three"}, 0.5f);
    // Getting the same pointer back shows the pool reused the bubble. The log is still subscribed
    // to it, so its count goes on from 1 to 2.
    EXPECT_EQ(creator->CreateSpeechBubble(*third, *speaker.player), bubble);
    t.StepSeconds(2.0);
    EXPECT_EQ(log.released, 2);
}

// A hiding bubble takes no more dialogs, so the speaker's new one must not be queued behind it.
TEST_F(SpeechBubblesTest, ADialogAskedWhileTheBubbleHidesGetsAFreshBubbleAndTheHidingOneIsReleased)
{
    auto first = MakeDialog("First", DialogSpeaker::Player, {"one"}, 0.5f);
    auto second = MakeDialog("Second", DialogSpeaker::Player, {"two"}, 0.5f);
    Speaker speaker = MakeSpeaker("Speaker");
    SpeechBubble* bubble = creator->CreateSpeechBubble(*first, *speaker.player);
    ASSERT_NE(bubble, nullptr);
    BubbleLog log(*bubble);
    // "one" is typed at 0.1 s and its wait ends at 0.6 s, which puts 0.7 s inside the hide.
    t.StepSeconds(0.7);
    ASSERT_EQ(bubble->CurrentState(), SpeechBubble::BubbleState::Hiding);
    SpeechBubble* fresh = creator->CreateSpeechBubble(*second, *speaker.player);
    EXPECT_NE(fresh, bubble);
    // The hiding bubble still counts as shown until it is released.
    EXPECT_EQ(creator->ShownBubblesCount(), 2);
    t.StepSeconds(0.3);
    // The fresh bubble types for 0.1 s and waits 0.5 s, so it is still up 0.3 s after it was made,
    // when the old one has gone.
    EXPECT_EQ(log.released, 1);
    EXPECT_EQ(creator->ShownBubblesCount(), 1);
    // Releasing the old bubble must not clear the speaker's link, which already points to the new
    // one.
    EXPECT_EQ(speaker.player->SpeechBubble(), fresh);
}

// Here both halves of the speaker go: first his node, then, at the closing brace, his dialog
// player with the queue in it.
TEST_F(SpeechBubblesTest, ASpeakerGoneMidDialogLeavesHisBubbleToFinishAndGoBack)
{
    auto first = MakeDialog("First", DialogSpeaker::Player, {"one", "two"}, 0.5f);
    auto second = MakeDialog("Second", DialogSpeaker::Player, {"three"}, 0.5f);
    SpeechBubble* bubble = nullptr;
    {
        Speaker speaker = MakeSpeaker("Speaker");
        bubble = creator->CreateSpeechBubble(*first, *speaker.player);
        creator->CreateSpeechBubble(*second, *speaker.player);
        engine::Object::Destroy(*speaker.object);
        // One frame runs with the node destroyed and the dialog player still alive, before the
        // player goes too.
        t.Step();
    }
    ASSERT_NE(bubble, nullptr);
    BubbleLog log(*bubble);
    t.StepSeconds(2.0);
    EXPECT_EQ(log.released, 1);
    // The queue lived in the dialog player, so the second dialog went with it and the bubble ends
    // on the first.
    EXPECT_EQ(bubble->CurrentDialog(), first.get()) << "nobody is left to show the queued one";
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
}

TEST_F(SpeechBubblesTest, ASpeakerMarkedBusyWithoutABubbleQueuesAndGetsNone)
{
    auto hello = MakeDialog("Hello", DialogSpeaker::Player, {"Hello"});
    Speaker speaker = MakeSpeaker("Speaker");
    // Sets the flag alone, with no bubble behind it. The service must go by the flag and queue the
    // dialog, with no bubble to return.
    speaker.player->SetHasSpeechBubble(true);
    EXPECT_EQ(creator->CreateSpeechBubble(*hello, *speaker.player), nullptr);
    EXPECT_EQ(speaker.player->QueuedDialogsCount(), 1);
    EXPECT_EQ(creator->ShownBubblesCount(), 0);
}

// The first round is a warm-up, and the second repeats the same requests so that buffers and
// pooled bubbles are already large enough.
TEST_F(SpeechBubblesTest, FramesOfShowingBubblesAllocateNothing)
{
    auto lines = MakeDialog("Lines", DialogSpeaker::Player, {"A first line of a dialog.", "And a second one."}, 0.5f);
    auto other = MakeDialog("Other", DialogSpeaker::Worker, {"Something else entirely, said at length."}, 0.5f);
    Speaker speaker = MakeSpeaker("Speaker");
    Speaker listener = MakeSpeaker("Listener", {3.0f, 0.0f, 0.0f});
    // One round to make the bubbles and grow what they keep.
    creator->CreateSpeechBubble(*lines, *speaker.player);
    // This one waits behind the first dialog, while the listener gets a bubble of his own, so two
    // bubbles run side by side.
    creator->CreateSpeechBubble(*other, *speaker.player);
    creator->CreateSpeechBubble(*other, *listener.player);
    // Typing the speaker's three lines takes about 1.7 + 1.2 + 2.6 = 5.5 s, so ten seconds leave
    // room for the waits and the hide.
    t.StepSeconds(10.0);
    ASSERT_EQ(creator->ShownBubblesCount(), 0);

    creator->CreateSpeechBubble(*lines, *speaker.player);
    creator->CreateSpeechBubble(*other, *speaker.player);
    creator->CreateSpeechBubble(*other, *listener.player);
    // A round types 25 + 17 + 40 + 40 = 122 characters, so at one sound a letter two rounds stay
    // far below this capacity.
    audio->played.reserve(1024); // the recording, not the bubbles
    // Made after the requests, so only the frames are measured and not the calls that start a
    // dialog.
    engine::testing::AllocationCounter counter;
    for (int frame = 0; frame < 60 * 10; ++frame)
    {
        // Moving by 0.01 a frame, 6 units over the 600 frames, keeps the following code at work
        // during the count.
        speaker.object->GetTransform().SetPosition({0.01f * static_cast<float>(frame), 0.0f, 0.0f});
        t.Step();
    }
    EXPECT_EQ(counter.Count(), 0u);
    // Guards against an empty pass: zero allocations would mean little had the dialogs not run to
    // their end.
    EXPECT_EQ(creator->ShownBubblesCount(), 0) << "both dialogs, lines and hides went by";
}

// Each pass leaves out one field and sets the other, so the error has to name the one that is
// missing.
TEST_F(SpeechBubblesTest, AServiceWithoutItsTemplateOrVisualsStopsTheSceneNamingWhatIsMissing)
{
    for (const char* missing : {"_bubbleTemplate", "_dialogVisualsData"})
    {
        SCOPED_TRACE(missing);
        // A further service beside the fixture's working one. Its object name is part of the
        // message looked for below.
        auto& service = Scene().CreateGameObject("Bubbles").AddComponent<SpeechBubblesCreatorPooled>();
        // Wrapped in a string_view to compare the text, as two const char* would compare by
        // address.
        if (std::string_view(missing) != "_bubbleTemplate")
            SetField(service, "_bubbleTemplate", engine::Ref<SpeechBubble>(Template()));
        if (std::string_view(missing) != "_dialogVisualsData")
            SetField(service, "_dialogVisualsData", engine::Ref<DialogVisualsData>(*visuals));
        service.Construct(*camera, *audio);
        EXPECT_THROW(service.Initialize(), engine::ConfigurationError);
        EXPECT_TRUE(
            t.HasLog(engine::LogLevel::Error, std::string("SpeechBubblesCreatorPooled 'Bubbles' has no ") + missing))
            << t.DumpLogs();
        // Leaves the next pass with only its own messages to search.
        t.Logs().Clear();
    }
}

} // namespace
} // namespace QuorvaneTests
