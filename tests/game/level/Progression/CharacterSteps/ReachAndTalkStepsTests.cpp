// The reach-point and talk steps in the squad sandbox: triggers that wait for the step's activation, the hero's
// arrival, and a real speech bubble whose release ends the talk.

#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/TalkToCharacterProgressionTarget.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::GetToPointProgressTarget;
using Quorvane::Level::Progression::TalkToCharacterProgressionTarget;

// The cases below share one order: Start, then MakeReach, then any extra field or subscription,
// then Play. Play is what lets a step become current, so whatever the step needs at its activation
// has to be in place by then. The hero is moved only through PutHeroAt, and Away is the spot where
// the trigger stands.
class ReachPointTest : public CharacterStepsTest
{
protected:
    // Makes a step and a trigger of its own at Away, so PutHeroAt(Away) counts as the entry. With
    // finishOnEntered false the entry no longer completes the step and is only told through
    // PlayerEnteredWithoutCompleting. The name also serves as the step's save name, so a test that
    // reloads must pass the same one again.
    GetToPointProgressTarget& MakeReach(const std::string& name, bool finishOnEntered = true)
    {
        auto& step = MakeStep<GetToPointProgressTarget>(name);
        trigger = &MakeTrigger(name + "Trigger", Away);
        SetField(step, "_playerTrigger", engine::Ref<PlayerTrigger>(*trigger));
        SetField(step, "_finishOnPlayerEntered", finishOnEntered);
        return step;
    }

    // Null until MakeReach runs and replaced by each call, so after a second MakeReach it points
    // to the newer step's trigger.
    PlayerTrigger* trigger = nullptr;
};

// The hand step in front keeps the reach step waiting, so the trigger can be seen off, then on,
// then off again over one run. The hand step behind shows that the progression really moves on.
TEST_F(ReachPointTest, TheTriggerWaitsForTheActivationAndTheHerosEntryCompletesTheStep)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    GetToPointProgressTarget& reach = MakeReach("reach_point");
    PlayerTrigger* reachTrigger = trigger;
    auto& next = Scene().CreateGameObject("Next").AddComponent<HandStep>();
    LevelProgression& progression = Play({&first, &reach, &next});
    ASSERT_EQ(progression.CurrentTarget(), &first);
    EXPECT_FALSE(reachTrigger->GetGameObject().ActiveSelf()) << "off until its step is active";

    // The hero stands inside the trigger's place while it is off. An entry noticed here would open
    // the step before its turn.
    PutHeroAt(Away);
    EXPECT_FALSE(reach.IsOpened()) << "standing there before the step is active does nothing";
    first.CompleteTarget();
    ASSERT_EQ(progression.CurrentTarget(), &reach);
    EXPECT_TRUE(reachTrigger->GetGameObject().ActiveSelf());

    // The hero is still at Away from before the activation, so he is taken six units off and
    // brought back. That gives a clear new entry while the trigger is on.
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    PutHeroAt(Away);
    EXPECT_TRUE(reach.IsOpened());
    EXPECT_FALSE(reachTrigger->GetGameObject().ActiveSelf());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_TRUE(Saved("reach_point"));
    EXPECT_TRUE(reach.CanSafelySkip());
    EXPECT_EQ(reach.LookShowPosition(), Away);
}

// With _finishOnPlayerEntered false, arriving and finishing are two separate events. The step
// reports the arrival, keeps its place as the current target and needs a CompleteTarget call to be
// opened and saved.
TEST_F(ReachPointTest, AStepNotFinishedByTheEntryTellsItOnceAndStaysCurrentUntilForced)
{
    Start();
    GetToPointProgressTarget& reach = MakeReach("reach_told", false);
    // Both arguments of the event are kept as addresses, so the checks can show that it carries
    // this very hero and this very step, and the size shows how often it was raised.
    std::vector<std::pair<Quorvane::Characters::Player*, GetToPointProgressTarget*>> told;
    reach.PlayerEnteredWithoutCompleting.Subscribe(
        [&told](Quorvane::Characters::Player& hero, GetToPointProgressTarget& step)
        { told.emplace_back(&hero, &step); });
    LevelProgression& progression = Play({&reach});

    PutHeroAt(Away);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, &Hero());
    EXPECT_EQ(told[0].second, &reach);
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf()) << "the trigger switched off at the entry";
    EXPECT_FALSE(reach.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &reach);

    // Leaving and entering again would add a second entry to the list if the trigger were still
    // listening.
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    PutHeroAt(Away);
    EXPECT_EQ(told.size(), 1u) << "told once";

    reach.CompleteTarget();
    EXPECT_TRUE(reach.IsOpened());
    EXPECT_TRUE(Saved("reach_told"));
}

TEST_F(ReachPointTest, AStepWhoseTriggerOthersSwitchOnKeepsItOffAtActivation)
{
    Start();
    GetToPointProgressTarget& reach = MakeReach("reach_later");
    // Has to be set before Play, because the choice to leave the trigger off is made when the step
    // is activated.
    SetField(reach, "_dontActivateTrigger", true);
    Play({&reach});
    EXPECT_TRUE(reach.IsActiveTarget());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    // The step is active here, so the switched-off trigger is the only thing that keeps this
    // arrival from completing it.
    PutHeroAt(Away);
    EXPECT_FALSE(reach.IsOpened());

    // Plays the part of the other code that switches the trigger on. The step is still listening,
    // so the next entry completes it as usual.
    trigger->EnableLogic();
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    PutHeroAt(Away);
    EXPECT_TRUE(reach.IsOpened());
}

TEST_F(ReachPointTest, AReachedStepIsFoundDoneAtTheNextLoadWithItsTriggerOff)
{
    Start();
    GetToPointProgressTarget& reach = MakeReach("reach_saved");
    Play({&reach});
    PutHeroAt(Away);
    ASSERT_TRUE(Saved("reach_saved"));

    // The saved mark outlives the restart while the scene's objects do not, so step and trigger
    // are made anew under the same name. Another name would find no mark, and the step would start
    // as not done.
    Restart();
    GetToPointProgressTarget& again = MakeReach("reach_saved");
    LevelProgression& progression = Play({&again});
    EXPECT_TRUE(again.IsOpened());
    // The done step was the only one played, so nothing is left to be current.
    EXPECT_EQ(progression.CurrentTarget(), nullptr);
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    PutHeroAt(Away);
    EXPECT_FALSE(again.IsActiveTarget());
}

// An elder a few steps from the hero who says two short lines.
class TalkStepTest : public CharacterStepsTest
{
protected:
    // Fills the dialog for the whole fixture, so it is complete by the time a test calls MakeTalk
    // after Start. The half second of waiting keeps the two lines short enough for the ten seconds
    // the first test allows.
    void Started() override
    {
        dialog.SetPath("dialogs/elder");
        SetField(dialog, "_speaker", Quorvane::Dialogs::DialogSpeaker::Worker);
        SetField(dialog, "_waitTimeBeforeHide", 0.5f);
        SetField(dialog, "_messages", std::vector<std::string>{"Welcome.", "Bring wood."});
    }

    // The elder is put four units from Away, where the trigger stands. That gap lets a test tell a
    // moved character from one left alone: more than 3 before the move, less than 0.3 after it.
    // The step refers to the fixture's own dialog, not to one made for it.
    TalkToCharacterProgressionTarget& MakeTalk(const std::string& name)
    {
        auto& step = MakeStep<TalkToCharacterProgressionTarget>(name);
        elder = &MakeCharacter("Characters/Worker", Away + engine::Vector3{0.0f, 0.0f, 4.0f});
        trigger = &MakeTrigger(name + "Trigger", Away);
        SetField(step, "_characterProvider", engine::Ref<Quorvane::Level::Cutscenes::CharacterProviderBase>(*elder));
        SetField(step, "_dialog", engine::Ref<Quorvane::Dialogs::DialogData>(&dialog));
        SetField(step, "_targetTrigger", engine::Ref<PlayerTrigger>(*trigger));
        return step;
    }

    // Looks the service up anew at each call instead of keeping a reference. The result is
    // dereferenced at once, so it may be called only after Start has set up the scene's services.
    static Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator& Bubbles()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>();
    }

    Quorvane::Dialogs::DialogData dialog;
    // Set by MakeTalk together with the trigger, and null before that.
    Character* elder = nullptr;
    PlayerTrigger* trigger = nullptr;
};

TEST_F(TalkStepTest, TheHerosArrivalOpensTheBubbleOverTheCharacterAndItsReleaseCompletesTheStep)
{
    Start();
    TalkToCharacterProgressionTarget& talk = MakeTalk("talk_elder");
    SetField(talk, "_teleportCharacterToThisPoint", true);
    auto& next = Scene().CreateGameObject("Next").AddComponent<HandStep>();
    // Counts how often Completed is raised, which IsOpened alone can't show. It must still be 1
    // after the hero comes back at the end.
    int completed = 0;
    talk.Completed.Subscribe([&completed](ProgressTarget&) { ++completed; });
    LevelProgression& progression = Play({&talk, &next});
    EXPECT_TRUE(trigger->GetGameObject().ActiveSelf()) << "on with the activation";
    EXPECT_GT(glm::length(elder->Position() - Away), 3.0f) << "the character is readied a frame later";

    t->Step();
    t->Step();
    EXPECT_LT(glm::length(elder->Position() - Away), 0.3f) << "moved to the step's place";
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0);

    PutHeroAt(Away);
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 1);
    ASSERT_NE(elder->GetDialogPlayer(), nullptr);
    EXPECT_TRUE(elder->GetDialogPlayer()->HasSpeechBubble()) << "over the character";
    EXPECT_FALSE(talk.IsOpened()) << "the talk lasts as long as its bubble";
    EXPECT_EQ(progression.CurrentTarget(), &talk);

    // Ten seconds is only the limit, and stepping ends as soon as no bubble is shown. The count is
    // checked again below because the limit may also run out with the bubble still up.
    StepUntil([&] { return Bubbles().ShownBubblesCount() == 0; }, 10.0f);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0) << "the bubble went back to its pool";
    EXPECT_TRUE(talk.IsOpened());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_TRUE(Saved("talk_elder"));

    // A full second is stepped after the return, so that a bubble opening a few frames late would
    // be seen too.
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    PutHeroAt(Away);
    t->StepSeconds(1.0);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0) << "no second talk";
    EXPECT_EQ(completed, 1);
}

// The counterpart of the teleport case: _teleportCharacterToThisPoint is left as it is, and the
// elder must keep his place through the same two frames in which he would be moved there.
TEST_F(TalkStepTest, TheCharacterStaysWhereHeStandsUnlessMovedAndTheTriggerWaitsForTheActivation)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    TalkToCharacterProgressionTarget& talk = MakeTalk("talk_in_place");
    // Read before Play, so that a move made by the activation itself would show as well.
    const engine::Vector3 stands = elder->Position();
    Play({&first, &talk});
    PutHeroAt(Away);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0) << "the trigger is off before the step is active";

    first.CompleteTarget();
    t->Step();
    t->Step();
    EXPECT_LT(glm::length(elder->Position() - stands), 0.3f);
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    PutHeroAt(Away);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 1);
}

// A forced completion skips the dialog altogether. The trigger has to go off with it, or the
// hero's arrival would open a bubble for a step already done.
TEST_F(TalkStepTest, AForcedTalkSwitchesTheTriggerOffAndCompletes)
{
    Start();
    TalkToCharacterProgressionTarget& talk = MakeTalk("talk_forced");
    Play({&talk});
    ASSERT_TRUE(talk.CanSafelySkip());
    talk.CompleteTarget();
    EXPECT_TRUE(talk.IsOpened());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    PutHeroAt(Away);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0);
}

TEST_F(TalkStepTest, ACharacterWhoCanShowNoBubbleEndsTheTalkAtOnceWithAWarningInsteadOfHoldingTheHero)
{
    Start();
    TalkToCharacterProgressionTarget& talk = MakeTalk("talk_mute");
    // Never wired with the scene's services: he has no dialog player.
    auto& mute = Scene().CreateGameObject("Mute").AddComponent<Character>();
    // Takes the place of the elder that MakeTalk wired in, and must do so before Play.
    SetField(talk, "_characterProvider", engine::Ref<Quorvane::Level::Cutscenes::CharacterProviderBase>(mute));
    Play({&talk});
    // Clears what the setup logged, so the warning found below can only come from the hero's
    // arrival.
    t->Logs().Clear();
    PutHeroAt(Away);
    EXPECT_TRUE(talk.IsOpened());
    EXPECT_TRUE(t->HasLog(engine::LogLevel::Warning, "TalkToCharacterProgressionTarget 'talk_mute' could show no "
                                                     "speech bubble: the talk is over at once"))
        << t->DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
