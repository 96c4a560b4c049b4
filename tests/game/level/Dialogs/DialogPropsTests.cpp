// The dialog props in a gameplay scene with its real bubble service: the once-prop's first entry, the zone's
// timing against its steps, and the wall that hides while the hero is in its trigger. Triggers are fed by hand,
// and only while their object is on, as the physics would.

#include "engine/core/ConfigurationError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"
#include "game/level/Environment/DialogZone.h"
#include "game/level/Environment/HideableWall.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"
#include "tests/game/boot/DefaultSceneFixture.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/HandStep.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Characters::Player;
using Quorvane::Dialogs::DialogData;
using Quorvane::Environment::DialogOnceOnEnter;
using Quorvane::Environment::DialogZone;
using Quorvane::Environment::HideableWall;
using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Triggers::PlayerTrigger;

// A running scene with its hero and one short dialog. The helpers build triggers, zones and steps,
// and feed the hero in and out by hand.
class DialogPropsTest : public DefaultSceneFixture
{
protected:
    DialogPropsTest()
    {
        StartDirectly();
        t.Step();
        hero = Scene().FindRoot("Hero")->GetComponent<Player>();
        dialog->SetName("Line");
        SetField(*dialog, "_messages", std::vector<std::string>{"Hello there."});
        SetField(*dialog, "_waitTimeBeforeHide", 1.0f);
    }
    // Runs before the members are destroyed: the scene's props refer to the dialog owned by this
    // test, so they have to go first.
    ~DialogPropsTest() override { t->Scenes().UnloadAll(); }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    PlayerTrigger& MakeTrigger(const std::string& name, engine::Transform* parent = nullptr)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, parent);
        // Far from the hero, so that only the test's hand moves him in and out.
        object.GetTransform().SetPosition({100.0f, 0.0f, 100.0f});
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        return object.AddComponent<PlayerTrigger>();
    }

    // The physics reaches only triggers that are on.
    void Enter(PlayerTrigger& trigger)
    {
        // Asks for the whole hierarchy, because a zone's trigger sits on a child object: switching
        // the zone's object off makes its trigger deaf too.
        if (trigger.GetGameObject().ActiveInHierarchy())
            trigger.OnTriggerEnter(*hero->GetGameObject().GetComponent<engine::Collider>());
    }
    void Exit(PlayerTrigger& trigger)
    {
        if (trigger.GetGameObject().ActiveInHierarchy())
            trigger.OnTriggerExit(*hero->GetGameObject().GetComponent<engine::Collider>());
    }

    Quorvane::UI::SpeechBubbles::DialogPlayer& HeroSpeech() { return *hero->GetDialogPlayer(); }

    // Steps `seconds` frame by frame and gives the times (from now, rounded to a tenth) at which a bubble came up
    // over the hero.
    std::vector<double> BubblesOverHeroDuring(double seconds)
    {
        // Counts the changes from no bubble to a bubble. One already up when the call starts is
        // left out, and so is one that replaces another without a frame between them.
        std::vector<double> times;
        bool shown = HeroSpeech().HasSpeechBubble();
        // Counts in frames of 1/60 s; the added half rounds to the nearest, so 10.5 s gives 630
        // frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int frame = 0; frame < frames; ++frame)
        {
            t.Step();
            const bool now = HeroSpeech().HasSpeechBubble();
            // Six frames make a tenth of a second: frame index 599 is the 600th step, 600 / 6 =
            // 100 tenths, so 10.0. The rounding also absorbs a frame or two of offset.
            if (now && !shown)
                times.push_back(std::round((frame + 1) / 6.0) / 10.0);
            shown = now;
        }
        return times;
    }

    struct Zone
    {
        DialogZone* zone = nullptr;
        PlayerTrigger* trigger = nullptr;
    };
    // A zone with its trigger on a child object, started.
    Zone MakeZone(bool startActivated, HandStep* activateAfter = nullptr, HandStep* deactivateAfter = nullptr)
    {
        // The fields are set before the step at the end, in which the zone starts and reads them.
        // A zone's time therefore runs from about one frame before the helper returns, too little
        // to show in times rounded to tenths.
        Zone made;
        engine::GameObject& object = Scene().CreateGameObject("Zone");
        made.trigger = &MakeTrigger("ZoneTrigger", &object.GetTransform());
        made.zone = &object.AddComponent<DialogZone>();
        SetField(*made.zone, "_dialogToPlay", engine::Ref<DialogData>(*dialog));
        SetField(*made.zone, "_startActivated", startActivated);
        SetField(*made.zone, "_trigger", engine::Ref<PlayerTrigger>(*made.trigger));
        // Without a step the field keeps its default, so the zone depends on startActivated alone.
        if (activateAfter)
            SetField(*made.zone, "_activateAfter", engine::Ref<ProgressTarget>(*activateAfter));
        if (deactivateAfter)
            SetField(*made.zone, "_deactivateAfter", engine::Ref<ProgressTarget>(*deactivateAfter));
        t.Step();
        return made;
    }

    HandStep& MakeStep(const std::string& name, bool opened)
    {
        auto& step = Scene().CreateGameObject(name).AddComponent<HandStep>();
        // Set before a zone made afterwards starts, so that zone finds the step already opened or
        // still closed.
        step.opened = opened;
        return step;
    }

    // Owned by the test and shared by its props, which hold plain references to it.
    std::unique_ptr<DialogData> dialog = std::make_unique<DialogData>();
    Player* hero = nullptr;
};

using Times = std::vector<double>;

TEST_F(DialogPropsTest, TheOncePropsSpeakerSaysItsDialogAtTheFirstEntryLooksAtTheHeroAndThePropSwitchesOff)
{
    auto* creator = Quorvane::Core::LevelServices::GetService<Quorvane::Characters::ICharactersCreator>();
    const auto& workerTemplate =
        *engine::AssetDatabase::Current().LoadPrefab("Characters/Worker").GetComponent<Character>();
    Character& elder = creator->CreateCharacter(workerTemplate, {3.0f, 0.0f, -25.0f},
                                                engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, nullptr, nullptr);
    // The look lists its head, as a speaker that may turn to the hero does.
    auto* head = elder.GetGameObject().GetComponentInChildren<Quorvane::Characters::HeadLookAt>(true);
    ASSERT_NE(head, nullptr);
    SetField(*elder.Visual(), "_characterDataUsers",
             std::vector<engine::Ref<Quorvane::Characters::ICharacterDataUser>>{
                 engine::Ref<Quorvane::Characters::ICharacterDataUser>(head)});
    // The trigger stands elsewhere and stays on after the prop is off.
    PlayerTrigger& trigger = MakeTrigger("ElderTrigger");
    auto& prop = Scene().CreateGameObject("ElderDialog").AddComponent<DialogOnceOnEnter>();
    prop.SetDialogToPlay(dialog.get());
    SetField(prop, "_dialogOwner", engine::Ref<Character>(elder));
    SetField(prop, "_lookAtPlayer", true);
    SetField(prop, "_lookTime", 2.0f);
    SetField(prop, "_trigger", engine::Ref<PlayerTrigger>(trigger));
    // Lets the prop start with all its fields set before the hero enters.
    t.Step();

    Enter(trigger);
    // No frame lies between the entry and this line: the bubble comes up within the trigger's
    // event.
    Quorvane::UI::SpeechBubbles::SpeechBubble* bubble = elder.GetDialogPlayer()->SpeechBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->CurrentDialog(), dialog.get());
    EXPECT_FALSE(prop.GetGameObject().ActiveSelf());
    EXPECT_EQ(head->LookTarget(), static_cast<Quorvane::Characters::IPositionProvider*>(hero));

    t.StepSeconds(2.0);
    // The first bubble has to be gone, or the last check could not tell it from a second one.
    ASSERT_FALSE(elder.GetDialogPlayer()->HasSpeechBubble());
    Exit(trigger);
    Enter(trigger);
    EXPECT_FALSE(elder.GetDialogPlayer()->HasSpeechBubble()) << "once a scene load";
}

TEST_F(DialogPropsTest, AOncePropWithoutADialogOrASpeakerStillSwitchesOffAndOneWithoutATriggerWarns)
{
    // The first round has neither dialog nor speaker, the second a dialog but no speaker. In both
    // the prop is used up by the entry, and the hero does not speak in the speaker's place.
    for (const bool withDialog : {false, true})
    {
        SCOPED_TRACE(withDialog);
        PlayerTrigger& trigger = MakeTrigger("Trigger");
        // Its trigger on its own object: the prop goes off with it.
        auto& prop = trigger.GetGameObject().AddComponent<DialogOnceOnEnter>();
        if (withDialog)
            prop.SetDialogToPlay(dialog.get());
        t.Step();
        Enter(trigger);
        EXPECT_FALSE(prop.GetGameObject().ActiveSelf());
        EXPECT_FALSE(HeroSpeech().HasSpeechBubble());
        Exit(trigger);
    }

    // Has a dialog but no trigger, neither set nor on its own object. That is a warning and the
    // scene goes on, unlike the zone and the wall, which stop it.
    auto& bare = Scene().CreateGameObject("BareDialog").AddComponent<DialogOnceOnEnter>();
    bare.SetDialogToPlay(dialog.get());
    t.Step();
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Warning,
                         "DialogOnceOnEnter 'BareDialog' has no _trigger and none on its object: it stays silent"))
        << t.DumpLogs();
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(DialogPropsTest, AZoneShowsItsDialogOverTheHeroAtEntryAndEveryTenSecondsWhileHeStays)
{
    Zone made = MakeZone(true);
    Enter(*made.trigger);
    ASSERT_TRUE(HeroSpeech().HasSpeechBubble()) << "at once";
    EXPECT_EQ(HeroSpeech().SpeechBubble()->CurrentDialog(), dialog.get());
    // The bubble from the entry was already up when the count began, so the list starts with the
    // first repeat. The next one would be due at 30 s, after the 25 s watched.
    EXPECT_EQ(BubblesOverHeroDuring(25.0), (Times{10.0, 20.0}));
    Exit(*made.trigger);
    // Twelve seconds are longer than the interval, so a timer that still spoke would be noticed.
    EXPECT_EQ(BubblesOverHeroDuring(12.0), Times{}) << "nobody inside";
}

TEST_F(DialogPropsTest, AZoneNotStartedActivatedSpeaksTenSecondsAfterActivationOrAtTheNextEntryAfterThat)
{
    {
        Zone made = MakeZone(false);
        Enter(*made.trigger);
        EXPECT_FALSE(HeroSpeech().HasSpeechBubble());
        // The hero came in before the zone was ready and stays inside, so he need not enter again
        // to hear it.
        EXPECT_EQ(BubblesOverHeroDuring(10.5), Times{10.0}) << "inside when the first ten seconds end";
        Exit(*made.trigger);
        // The first zone is removed and its last bubble given time to go, so that what shows later
        // belongs to the second zone.
        engine::Object::Destroy(made.zone->GetGameObject());
        t.StepSeconds(12.0);
    }
    Zone made = MakeZone(false);
    // The wait ends with nobody inside, and nothing is shown over a hero who is elsewhere.
    EXPECT_EQ(BubblesOverHeroDuring(11.0), Times{}) << "outside when they end";
    Enter(*made.trigger);
    EXPECT_TRUE(HeroSpeech().HasSpeechBubble()) << "the next entry speaks at once";
}

TEST_F(DialogPropsTest, AHeroWhoLeavesBeforeTheWaitEndsGetsNothingThenAtOnceWhenHeComesBack)
{
    Zone made = MakeZone(true);
    Enter(*made.trigger);
    ASSERT_TRUE(HeroSpeech().HasSpeechBubble());
    // Counted from the first entry: he leaves at 4 s, is back at 8 s, leaves again at 9 s and
    // returns at 11 s. The wait ends at 10 s while he is out, so the return at 8 s stays silent
    // and the one at 11 s speaks at once.
    t.StepSeconds(4.0);
    Exit(*made.trigger);
    EXPECT_EQ(BubblesOverHeroDuring(4.0), Times{});
    Enter(*made.trigger);
    EXPECT_EQ(BubblesOverHeroDuring(1.0), Times{}) << "the ten seconds are not over: he waits";
    Exit(*made.trigger);
    EXPECT_EQ(BubblesOverHeroDuring(2.0), Times{}) << "gone again when they end";
    Enter(*made.trigger);
    EXPECT_TRUE(HeroSpeech().HasSpeechBubble()) << "back after they ended: at once";
}

TEST_F(DialogPropsTest, AZoneWorksFromItsActivatingStepUntilItsDeactivatingStepForGood)
{
    struct Case
    {
        const char* what;
        bool activateOpened;
        bool deactivateOpened;
        bool works;
    };
    // These steps have their state before the zone starts. Steps that complete while the zone is
    // there are tried after the loop.
    const Case cases[] = {
        {"both steps still closed", false, false, false},
        {"opened to work", true, false, true},
        {"the switch-off step opened at load wins", true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HandStep& on = MakeStep("On", c.activateOpened);
        HandStep& off = MakeStep("Off", c.deactivateOpened);
        Zone made = MakeZone(true, &on, &off);
        Enter(*made.trigger);
        EXPECT_EQ(HeroSpeech().HasSpeechBubble(), c.works);
        Exit(*made.trigger);
        // Long enough for a bubble to go before the next case, which would otherwise begin with
        // one over the hero.
        t.StepSeconds(12.0);
        engine::Object::Destroy(made.zone->GetGameObject());
        t.Step();
    }

    HandStep& on = MakeStep("On", false);
    HandStep& off = MakeStep("Off", false);
    Zone made = MakeZone(true, &on, &off);
    // Closed when the zone started and completed afterwards, so the zone must hear of it and not
    // just look once at its start.
    on.CompleteTarget();
    Enter(*made.trigger);
    EXPECT_TRUE(HeroSpeech().HasSpeechBubble()) << "on once its step completes";
    // The hero is still inside here, so it is the step and not his leaving that ends the repeats.
    off.CompleteTarget();
    EXPECT_FALSE(made.zone->GetGameObject().ActiveSelf()) << "off for good";
    // The bubble from the entry may still be up and is not counted; no new one may follow.
    EXPECT_EQ(BubblesOverHeroDuring(12.0), Times{});
}

TEST_F(DialogPropsTest, TheWallRisesWhileTheHeroIsInsideAndALeaveMidRiseBringsItBackFromThereOverTheFullTime)
{
    PlayerTrigger& trigger = MakeTrigger("WallTrigger");
    engine::GameObject& wallObject = Scene().CreateGameObject("Wall");
    wallObject.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& wall = wallObject.AddComponent<HideableWall>();
    SetField(wall, "_trigger", engine::Ref<PlayerTrigger>(trigger));
    SetField(wall, "_targetOffsetY", 2.0f);
    SetField(wall, "_animationTime", 1.0f);
    t.Step();
    // Reads the height anew at each call, so the checks follow the wall as it moves.
    auto y = [&] { return wallObject.GetTransform().LocalPosition().y; };

    Enter(trigger);
    // The animation takes 1 s, and the extra 0.05 s covers three frames of 1/60 s. The wall goes
    // from 1 to 1 + 2 = 3.
    t.StepSeconds(1.05);
    EXPECT_NEAR(y(), 3.0f, 1e-3f) << "up by its offset";
    EXPECT_FALSE(wall.Enabled()) << "idle once there";
    Exit(trigger);
    t.StepSeconds(1.05);
    EXPECT_NEAR(y(), 1.0f, 1e-3f) << "back where it started";

    Enter(trigger);
    t.StepSeconds(0.5);
    const float midway = y();
    // Halfway between 1 and 3 is 2; the wide bounds leave room for an eased movement.
    EXPECT_GT(midway, 1.5f);
    EXPECT_LT(midway, 2.5f);
    Exit(trigger);
    // Checked before another frame is stepped, so a wall set back to either end by the leave
    // itself would show.
    EXPECT_NEAR(y(), midway, 0.05f) << "no jump: it turns back from where it is";
    t.StepSeconds(0.5);
    // From about 2 there is just 1 unit to go. At the speed of the rise, 2 units in 1 s, that
    // would be done by now; the way back takes the full second however short it is.
    EXPECT_GT(y(), 1.01f) << "not back after half the time";
    t.StepSeconds(0.55);
    EXPECT_NEAR(y(), 1.0f, 1e-3f) << "back after the whole second";
}

TEST_F(DialogPropsTest, AZoneOrAWallWithoutATriggerStopsTheSceneNamingItself)
{
    struct Case
    {
        const char* message;
        std::function<void(engine::GameObject&)> add;
    };
    const Case cases[] = {
        {"DialogZone 'Lonely' has no _trigger", [](engine::GameObject& o) { o.AddComponent<DialogZone>(); }},
        {"HideableWall 'Lonely' has no _trigger", [](engine::GameObject& o) { o.AddComponent<HideableWall>(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        engine::GameObject& object = Scene().CreateGameObject("Lonely");
        c.add(object);
        // The missing trigger is found when the component starts, in the first step after it was
        // added, and the exception comes out of that step.
        EXPECT_THROW(t.Step(), engine::ConfigurationError);
        EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, c.message)) << t.DumpLogs();
        // The broken object has to go before the next step, and the logs are emptied so that the
        // next case finds just its own message.
        engine::Object::Destroy(object);
        t.Step();
        t.Logs().Clear();
    }
}

} // namespace
} // namespace QuorvaneTests
