// The variant-selection tutorial from its prefab on the main city's canvas, over the city's selection screen: the
// message and the hand over the cards from the second, the apply button after a preview, and the screen closing
// ending it for good.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/level/Tutorial/SelectVariantTutorial.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tutorial::UI::SelectVariantTutorial;
using Quorvane::UI::VisualSelectionUI;
using Quorvane::WorldJobs::StaticOpenVisualData;
using Quorvane::WorldJobs::Openers::WorldOpener;
// The flag in the global save that marks the tutorial as done; the tests seed it to stand for an
// earlier run and read it to see completion.
constexpr const char* Key = SelectVariantTutorial::SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY;

// Puts the tutorial together with the real selection screen and keeps pointers into both. The
// tests drive the screen through StartSelection, Apply and its events, then read the hand, the
// message and the saved flag.
class SelectVariantTutorialTest : public RaidsFixture
{
protected:
    // The city, and the tutorial copied onto its main canvas; `missing` drops one designer reference.
    void StartCity(const char* missing = nullptr)
    {
        Start();
        auto& canvas = *Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::UI::MainCanvas>();
        screen = canvas.JobSelectionUI();
        // The copy becomes a child of the main canvas and is found through its components, so the
        // child names Hand, Message and Message/Label are part of what the prefab must keep.
        engine::GameObject& copy = engine::Instantiate(
            engine::AssetDatabase::Current().LoadPrefab("UI/SelectVariantTutorial"), &canvas.GetTransform(), false);
        tutorial = copy.GetComponent<SelectVariantTutorial>();
        engine::Transform& root = copy.GetTransform();
        hand = root.Find("Hand")->GetGameObject().GetComponent<Quorvane::UI::Tutorial::TutorialHandUI>();
        handDisplayer = root.Find("Hand")->GetGameObject().GetComponent<Quorvane::Displayer::BaseDisplayer>();
        messageDisplayer = root.Find("Message")->GetGameObject().GetComponent<Quorvane::Displayer::BaseDisplayer>();
        label = root.Find("Message/Label")->GetGameObject().GetComponent<engine::Text>();
        if (missing)
        {
            // The two fields hold references of different types, so the empty reference has to be
            // built with the type of the field it replaces. Any name other than `_hand` is treated
            // as a text field.
            if (std::string(missing) == "_hand")
                SetField(*tutorial, missing, engine::Ref<Quorvane::UI::Tutorial::TutorialHandUI>());
            else
                SetField(*tutorial, missing, engine::Ref<engine::Text>());
            // No frame is run in this case: the first frame is where the tutorial throws over the
            // empty field, and the test wants to catch that itself.
            return;
        }
        // The tutorial needs frames to start before a selection is opened, or it would not yet be
        // listening to the screen.
        t->Step(2);
    }

    // The city's quarry opener standing for an opener of `variants` looks: the screen only counts them.
    void Open(int variants)
    {
        // The opener comes from the active scene, so StartCity must have run before.
        auto* opener = (*t)->Scenes().ActiveScene()->FindRoot("QuarryOpener")->GetComponent<WorldOpener>();
        // The vector holds `variants` empty references; their number is what decides between one
        // look, which is not taught, and several.
        screen->StartSelection(*opener,
                               std::vector<engine::Ref<StaticOpenVisualData>>(static_cast<std::size_t>(variants)));
    }
    // The hand shown, and where.
    bool HandShown() { return !handDisplayer->IsHidden(); }
    // The index counts from zero in the order the screen spawned its displays, so Card(1) is the
    // second card. The caller must have opened a selection with more than `index` looks.
    engine::Transform* Card(int index)
    {
        return &screen->SpawnedDisplays()[static_cast<std::size_t>(index)]->GetTransform();
    }
    engine::Transform* HandTarget()
    {
        // The index is checked against the list, which shrinks from one entry per card to the
        // apply button alone after a preview. An index past the end gives null, and the comparison
        // in the test fails instead of reading outside the list.
        const auto& targets = tutorial->HandTargets();
        const int index = tutorial->CurrentHandTargetIndex();
        return index < static_cast<int>(targets.size()) ? targets[static_cast<std::size_t>(index)].Get() : nullptr;
    }
    bool Completed() { return Global().GetBool(Key, false); }

    VisualSelectionUI* screen = nullptr;
    SelectVariantTutorial* tutorial = nullptr;
    Quorvane::UI::Tutorial::TutorialHandUI* hand = nullptr;
    Quorvane::Displayer::BaseDisplayer* handDisplayer = nullptr;
    Quorvane::Displayer::BaseDisplayer* messageDisplayer = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(SelectVariantTutorialTest, AFlagSavedInAnEarlierRunLeavesItIdle)
{
    // The flag has to be in the save before the city starts, as it would be after a real earlier
    // run.
    SeedGlobalBool(Key, true);
    StartCity();
    EXPECT_TRUE(handDisplayer->IsHidden());
    EXPECT_TRUE(messageDisplayer->IsHidden());
    Open(3);
    t->StepSeconds(1.0);
    EXPECT_FALSE(tutorial->InVariantSelection());
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(messageDisplayer->IsHidden());
    ExpectQuiet("an idle tutorial");
}

TEST_F(SelectVariantTutorialTest, ASelectionOfOneVariantShowsNothingAndTheTutorialWaitsForTheNext)
{
    StartCity();
    Open(1);
    t->StepSeconds(1.0);
    EXPECT_FALSE(tutorial->InVariantSelection());
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(messageDisplayer->IsHidden());
    // Applying closes the one-look selection. That must not set the flag, or the player would
    // never be taught on a screen with a real choice.
    screen->Apply();
    EXPECT_FALSE(Completed());

    Open(2);
    EXPECT_TRUE(tutorial->InVariantSelection()) << "a later selection of two is taught";
}

// 0.5 s hidden, 5 s shown on each card in turn, from the second: cards 2, 3, 1, 2 at 0.5, 6, 11.5 and 17 s.
TEST_F(SelectVariantTutorialTest, TheHandVisitsTheCardsFromTheSecondEveryFiveAndAHalfSeconds)
{
    StartCity();
    Open(3);
    t->Step();
    EXPECT_EQ(label->GetText(), "TAP TO PREVIEW");
    EXPECT_TRUE(tutorial->InVariantSelection());
    ASSERT_EQ(tutorial->HandTargets().size(), 3u);
    EXPECT_FALSE(HandShown()) << "the pause before the hand";

    double at = 0.0;
    // Moves to a moment counted from the start of the showcase and steps by the difference. `time`
    // is taken by value, so a call such as stepTo(at + 0.4) still has its goal after `at` changes.
    auto stepTo = [&](double time)
    {
        t->StepSeconds(time - at);
        at = time;
    };
    // Indexes from zero: the second card, the third, then round to the first and back to the
    // second. One pass is 0.4 + 0.4 + 4.7 = 5.5 s, the same as the hand's own period. The checks
    // thus fall at 0.4, 0.8 and 5.5 s, then at 5.9, 6.3 and 11 s, around the appearances at 0.5
    // and 6 s.
    for (const int card : {1, 2, 0, 1})
    {
        SCOPED_TRACE(card);
        stepTo(at + 0.4);
        EXPECT_FALSE(HandShown()) << "hidden between two cards";
        stepTo(at + 0.4);
        EXPECT_TRUE(HandShown());
        EXPECT_EQ(HandTarget(), Card(card));
        EXPECT_EQ(hand->GetTransform().Position(), Card(card)->Position());
        stepTo(at + 4.7);
        EXPECT_TRUE(HandShown()) << "for five seconds";
    }
    EXPECT_FALSE(messageDisplayer->IsHidden());
    ExpectQuiet("the showcase");
}

TEST_F(SelectVariantTutorialTest, AfterAPreviewTheHandOnlyBlinksOnTheApplyButton)
{
    StartCity();
    Open(3);
    // Two seconds in, the hand is up on the second card, so the preview interrupts a visible hand
    // and not a pause.
    t->StepSeconds(2.0);
    ASSERT_TRUE(HandShown());
    // The event is raised directly, which stands for the player tapping a card. The label and the
    // target list must change within the call, as no frame runs before they are checked.
    screen->SelectedNewVariant.Raise(2);
    EXPECT_EQ(label->GetText(), "TAP TO SELECT");
    ASSERT_EQ(tutorial->HandTargets().size(), 1u);
    EXPECT_EQ(HandTarget(), &screen->JobApplyButton()->GetTransform());
    t->StepSeconds(0.3);
    EXPECT_FALSE(HandShown()) << "hidden for the pause";

    // 0.3 s of the new cycle have passed already. The checks come at 0.7 and 5.4 s with the hand
    // shown and at 5.8 s with it hidden again, and since 0.4 + 4.7 + 0.4 is the full 5.5 s, each
    // later blink is checked at the same points.
    for (int blink = 0; blink < 3; ++blink)
    {
        SCOPED_TRACE(blink);
        t->StepSeconds(0.4);
        EXPECT_TRUE(HandShown());
        EXPECT_EQ(hand->GetTransform().Position(), screen->JobApplyButton()->GetTransform().Position());
        t->StepSeconds(4.7);
        EXPECT_TRUE(HandShown());
        t->StepSeconds(0.4);
        EXPECT_FALSE(HandShown());
    }
    screen->SelectedNewVariant.Raise(1);
    EXPECT_EQ(tutorial->HandTargets().size(), 1u) << "a second preview changes nothing";
}

TEST_F(SelectVariantTutorialTest, ClosingTheScreenCompletesItWhetherOrNotAPreviewHappened)
{
    for (const bool preview : {true, false})
    {
        SCOPED_TRACE(preview ? "after a preview" : "without a preview");
        StartCity();
        Open(3);
        t->StepSeconds(2.0);
        if (preview)
            screen->SelectedNewVariant.Raise(1);
        // Applying closes the screen, which is what completes the tutorial; the preview alone does
        // not.
        screen->Apply();
        EXPECT_TRUE(Completed());
        EXPECT_FALSE(tutorial->InVariantSelection());
        t->StepSeconds(1.0);
        EXPECT_FALSE(HandShown());
        EXPECT_TRUE(messageDisplayer->IsHidden());

        // Never again in this run: nothing listens, and a later preview brings no hand back.
        EXPECT_EQ(screen->SelectionStarted.Count(), 0);
        EXPECT_EQ(screen->SelectedNewVariant.Count(), 0);
        EXPECT_EQ(screen->SelectionEnded.Count(), 0);
        // The screen itself still opens as before, so a tutorial that had kept a subscription
        // would show itself here.
        Open(3);
        screen->SelectedNewVariant.Raise(2);
        t->StepSeconds(3.0);
        EXPECT_FALSE(tutorial->InVariantSelection());
        EXPECT_FALSE(HandShown());
        EXPECT_TRUE(messageDisplayer->IsHidden());
        screen->Apply();

        // The flag is read again after a restart, so it must have reached the save and not just
        // the memory of the run.
        Restart();
        EXPECT_TRUE(Global().GetBool(Key, false)) << "saved for the next run";
        Stop();
        // The passes share one store, and the second has to begin without the completion flag:
        // with it set the tutorial would stay idle, as the first test shows.
        store->Commit({}, true);
    }
}

TEST_F(SelectVariantTutorialTest, AMissingHandOrLabelNamesTheField)
{
    for (const char* field : {"_hand", "_messageLabel"})
    {
        SCOPED_TRACE(field);
        // StartCity returns before running a frame, so the Step below is the tutorial's first and
        // the exception comes out of it. The log line gives the class, the object's name in quotes
        // and the field, as in "has no _hand".
        StartCity(field);
        EXPECT_THROW(t->Step(), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error,
                              "SelectVariantTutorial 'SelectVariantTutorial' has no " + std::string(field)))
            << t->DumpLogs();
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
