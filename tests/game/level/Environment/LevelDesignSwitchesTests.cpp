// The level-design switches: what each shows or hides at start and on its source's events, by the cases a
// designer meets (a step done in an earlier run or during play, two steps out of order, previews before a
// choice, cut-scenes), and that a switch gone with its scene hears nothing more from the game progression.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Environment/LevelDesign/SetActiveAfterProgressTargetCompleted.h"
#include "game/level/Environment/LevelDesign/SetActiveAfterSceneCompleted.h"
#include "game/level/Environment/LevelDesign/SetActiveWithVisualSelection.h"
#include "game/level/Environment/LevelDesign/ShowAndHideAfter.h"
#include "game/level/Environment/LevelDesign/ShowHideWithCutSceneActive.h"
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Progression/ProgressionFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Environment::LevelDesign;
using Action = LevelDesignUtils::GameObjectAction;
using Condition = LevelDesignUtils::TargetCondition;
using Quorvane::Core::SceneData;

// A game progression kept in memory, by which the tests decide what scenes are finished. To set up
// an earlier run a test inserts into done and no event fires; to finish a scene during play it
// calls MarkSceneProgressAsFinished(). Scenes are told apart by address, so two default SceneData
// objects count as two scenes.
class FinishedScenes final : public engine::Component, public Quorvane::Core::GameProgression::IGlobalGameProgression
{
public:
    SceneFinishedEvent& SceneFinished() override { return finished; }
    void MarkCurrentSceneProgressAsFinished() override {}
    void MarkSceneProgressAsFinished(SceneData& scene) override
    {
        // The scene is recorded before the event goes out, so a listener that asks
        // IsSceneProgressionCompleted() gets true. A scene finished a second time raises nothing.
        if (done.insert(&scene).second)
            finished.Raise(scene);
    }
    bool IsSceneProgressionCompleted(const SceneData& scene) const override { return done.count(&scene) > 0; }
    SceneFinishedEvent finished;
    std::set<const SceneData*> done;
};

// A cut-scene player that plays nothing: the tests raise its events themselves through the
// fixture's Play().
class HandCutscenes final : public engine::Component,
                            public Quorvane::Level::TimelineCutscenes::ITimelineCutscenesPlayer
{
public:
    bool IsPlayingCutscene() const override { return false; }
    void Play(const Quorvane::Level::Cutscenes::TimelineCutscene&, CutsceneEndedCallback) override {}
    CutsceneEvent& CutsceneStarted() override { return started; }
    CutsceneEvent& CutsceneEnded() override { return ended; }
    engine::Event<const Quorvane::Level::Cutscenes::TimelineCutscene&, std::string_view>& SignalReached() override
    {
        return signal;
    }
    CutsceneEvent started;
    CutsceneEvent ended;
    engine::Event<const Quorvane::Level::Cutscenes::TimelineCutscene&, std::string_view> signal;
};

// Fixture for the switches. It binds the two classes above to the project and the level services,
// which is how a switch gets at them. Tests build steps, props and switches, write a switch's
// fields before it starts, and call engine.Step() to start it; after that they raise events and
// look at the props at once, without another step.
class LevelDesignSwitchesTest : public ::testing::Test
{
protected:
    LevelDesignSwitchesTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        // Gives the unload test somewhere to go; loading it destroys the objects of the first
        // scene.
        engine->Scenes().RegisterScene("Other", [](engine::Scene&) {});
        engine.LoadScene("Test");
        auto& projectObject = Scene().CreateGameObject("Project");
        // The project object outlives a scene change, and the progression on it does too. The
        // level object below stays an ordinary part of its scene.
        engine::Object::DontDestroyOnLoad(projectObject);
        auto& project = projectObject.AddComponent<Quorvane::Core::ProjectServices>();
        project.Initialize();
        scenes = &projectObject.AddComponent<FinishedScenes>();
        project.BindAs<FinishedScenes, Quorvane::Core::GameProgression::IGlobalGameProgression>(*scenes);
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        cutscenes = &Scene().CreateGameObject("Cutscenes").AddComponent<HandCutscenes>();
        level.BindAs<HandCutscenes, Quorvane::Level::TimelineCutscenes::ITimelineCutscenesPlayer>(*cutscenes);
    }
    ~LevelDesignSwitchesTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    TestStep& Step(const std::string& name, bool opened)
    {
        auto& step = Scene().CreateGameObject(name).AddComponent<TestStep>();
        // An opened step stands for one completed in an earlier run, so this is written into its
        // data before the step starts.
        step.data.SetIsOpened(opened);
        return step;
    }
    static void Complete(TestStep& step) { step.CompleteTarget(); }

    engine::GameObject& Prop(const std::string& name, bool active = true)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        // Set before a switch is added, so on an inactive prop the switch does not start until the
        // prop is shown.
        object.SetActive(active);
        return object;
    }

    void Play(bool start)
    {
        if (start)
            cutscenes->started.Raise(*cutscenes, *cutscene);
        else
            cutscenes->ended.Raise(*cutscenes, *cutscene);
    }

    engine::testing::TestEngine engine;
    FinishedScenes* scenes = nullptr;
    HandCutscenes* cutscenes = nullptr;
    std::unique_ptr<Quorvane::Level::Cutscenes::TimelineCutscene> cutscene =
        std::make_unique<Quorvane::Level::Cutscenes::TimelineCutscene>();
};

// --- by a step, and by a finished scene: one table for both sources

struct ByStateCase
{
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters, digits or underscores.
    const char* name;
    Action action;
    Condition condition;
    bool doneBefore; // in an earlier run
    bool authoredActive;
    bool atStart;         // active after start
    bool afterCompletion; // active once the source completes during play (when it was not done before)
};

class ByState : public LevelDesignSwitchesTest, public ::testing::WithParamInterface<ByStateCase>
{
};

// Runs each case against both sources, which must behave alike. In HideOnCompletion the prop is
// authored active, the open source leaves it so at start, and the completion hides it.
// HideWhileOpen goes the other way: the prop is hidden at start because the source is open, and
// the later completion does not bring it back.
TEST_P(ByState, ActsAtStartWhenTheStateMatchesElseOnCompletionOnlyForCompleted)
{
    const ByStateCase& c = GetParam();
    for (bool byScene : {false, true})
    {
        SCOPED_TRACE(byScene ? "by a scene" : "by a step");
        // Made in both passes, but marked done just when the step is the source; in the scene pass
        // it must not matter.
        TestStep& step = Step("Step", !byScene && c.doneBefore);
        auto scene = std::make_unique<SceneData>();
        // Inserted without an event: at a load the finished scene is already on record and the
        // switch has to ask for it.
        if (byScene && c.doneBefore)
            scenes->done.insert(scene.get());
        engine::GameObject& prop = Prop("Prop", c.authoredActive);
        if (byScene)
        {
            auto& sw = prop.AddComponent<SetActiveAfterSceneCompleted>();
            SetField(sw, "_action", c.action);
            SetField(sw, "_sceneData", engine::Ref<SceneData>(scene.get()));
            SetField(sw, "_condition", c.condition);
        }
        else
        {
            auto& sw = prop.AddComponent<SetActiveAfterProgressTargetCompleted>();
            SetField(sw, "_action", c.action);
            SetField(sw, "_target", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(step));
            SetField(sw, "_condition", c.condition);
        }
        // An inactive object's switch starts when it is first shown.
        if (!c.authoredActive)
            prop.SetActive(true);
        engine.Step();
        EXPECT_EQ(prop.ActiveSelf(), c.atStart);
        // A source done before does not complete again, so those cases end with the start.
        if (!c.doneBefore)
        {
            if (byScene)
                scenes->MarkSceneProgressAsFinished(*scene);
            else
                Complete(step);
            EXPECT_EQ(prop.ActiveSelf(), c.afterCompletion);
        }
        engine::Object::Destroy(prop);
        engine::Object::Destroy(step.GetGameObject());
        // The switch goes while the scene data it refers to is still alive, and the second pass
        // starts without the first pass's prop and step.
        engine.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ByState,
    ::testing::Values(
        // NotCompleted acts at start while the source is open and never again.
        ByStateCase{"HideWhileOpen", Action::HideIf, Condition::NotCompleted, false, true, false, false},
        ByStateCase{"ShowWhileOpenStaysAfter", Action::ShowIf, Condition::NotCompleted, false, false, true, true},
        // ... and at a load with the source done it leaves the authored state.
        ByStateCase{"NotCompletedDoneBeforeLeavesIt", Action::HideIf, Condition::NotCompleted, true, true, true, true},
        // Completed acts at start for a source done before, or when it completes.
        ByStateCase{"ShowDoneBefore", Action::ShowIf, Condition::Completed, true, true, true, true},
        ByStateCase{"HideDoneBefore", Action::HideIf, Condition::Completed, true, true, false, false},
        ByStateCase{"ShowOnCompletion", Action::ShowIf, Condition::Completed, false, true, true, true},
        ByStateCase{"HideOnCompletion", Action::HideIf, Condition::Completed, false, true, true, false}),
    [](const ::testing::TestParamInfo<ByStateCase>& info) { return info.param.name; });

// The condition is left at its default, which the last check shows to be completion. The foreign
// scene finishes first, so a switch that ignored which scene it was told about would hide the prop
// too early.
TEST_F(LevelDesignSwitchesTest, AnotherScenesFinishDoesNotCount)
{
    auto scene = std::make_unique<SceneData>();
    auto other = std::make_unique<SceneData>();
    engine::GameObject& prop = Prop("Prop");
    auto& sw = prop.AddComponent<SetActiveAfterSceneCompleted>();
    SetField(sw, "_action", Action::HideIf);
    SetField(sw, "_sceneData", engine::Ref<SceneData>(scene.get()));
    engine.Step();
    scenes->MarkSceneProgressAsFinished(*other);
    EXPECT_TRUE(prop.ActiveSelf());
    scenes->MarkSceneProgressAsFinished(*scene);
    EXPECT_FALSE(prop.ActiveSelf());
}

TEST_F(LevelDesignSwitchesTest, AfterAnUnloadTheGameProgressionReachesNoDestroyedSwitch)
{
    auto scene = std::make_unique<SceneData>();
    engine::GameObject& prop = Prop("Prop");
    auto& sw = prop.AddComponent<SetActiveAfterSceneCompleted>();
    SetField(sw, "_sceneData", engine::Ref<SceneData>(scene.get()));
    engine.Step();
    // The one listener is the switch; the count proves that it subscribed, without which the zero
    // after the unload would mean nothing.
    EXPECT_EQ(scenes->finished.Count(), 1);
    engine.LoadScene("Other");
    EXPECT_EQ(scenes->finished.Count(), 0);
    scenes->MarkSceneProgressAsFinished(*scene); // would call into the destroyed switch
}

// --- between two steps

struct BetweenCase
{
    const char* name;
    bool showDone, hideDone;
    bool atStart;
};

class Between : public LevelDesignSwitchesTest, public ::testing::WithParamInterface<BetweenCase>
{
};

TEST_P(Between, ShownOnlyAfterTheFirstAndBeforeTheSecondAtStart)
{
    const BetweenCase& c = GetParam();
    TestStep& show = Step("Show", c.showDone);
    TestStep& hide = Step("Hide", c.hideDone);
    // Authored as the opposite of the expected result, so the three hidden cases start from a
    // visible prop and the hiding must come from the switch. The shown case starts hidden and is
    // activated below so that its switch can start.
    engine::GameObject& prop = Prop("Prop", !c.atStart);
    auto& sw = prop.AddComponent<ShowAndHideAfter>();
    SetField(sw, "_showAfterCompleted", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(show));
    SetField(sw, "_hideAfterCompleted", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(hide));
    if (!prop.ActiveSelf())
        prop.SetActive(true);
    engine.Step();
    EXPECT_EQ(prop.ActiveSelf(), c.atStart);
}

INSTANTIATE_TEST_SUITE_P(Switches, Between,
                         ::testing::Values(BetweenCase{"NeitherDone", false, false, false},
                                           BetweenCase{"ShowDone", true, false, true},
                                           BetweenCase{"BothDone", true, true, false},
                                           BetweenCase{"OnlyHideDone", false, true, false}),
                         [](const ::testing::TestParamInfo<BetweenCase>& info) { return info.param.name; });

TEST_F(LevelDesignSwitchesTest, TheTwoStepsActOnTheirOwnDuringPlay)
{
    TestStep& show = Step("Show", false);
    TestStep& hide = Step("Hide", false);
    engine::GameObject& prop = Prop("Prop");
    auto& sw = prop.AddComponent<ShowAndHideAfter>();
    SetField(sw, "_showAfterCompleted", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(show));
    SetField(sw, "_hideAfterCompleted", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(hide));
    engine.Step();
    // Neither step is done, so the start hides the prop. Its switch sits on the now inactive
    // object and must still hear the events that follow.
    EXPECT_FALSE(prop.ActiveSelf());
    // Hiding what is hidden changes nothing, and it does not block the first step from showing the
    // prop afterwards. A load with both steps done hides it instead, as the BothDone case shows,
    // so the order counts during play but not at start.
    Complete(hide);
    EXPECT_FALSE(prop.ActiveSelf());
    Complete(show); // out of order: shown again
    EXPECT_TRUE(prop.ActiveSelf());
}

// --- by an opener's variant choice

struct SelectionCase
{
    const char* name;
    SetActiveWithVisualSelection::ActionType type;
    bool opened;
    bool atStart;
    bool afterPreview;
};

class BySelection : public LevelDesignSwitchesTest, public ::testing::WithParamInterface<SelectionCase>
{
};

TEST_P(BySelection, PreviewsAndOpeningsBothAct)
{
    const SelectionCase& c = GetParam();
    auto& opener = Scene().CreateGameObject("Opener").AddComponent<Quorvane::WorldJobs::Openers::WorldOpener>();
    Quorvane::Progression::ObjectWithVisualProgressionData data;
    // The saved state of the opener, written before it starts; opened means that it was completed
    // in an earlier run.
    data.SetIsOpened(c.opened);
    SetField(opener, "_objectProgressionData", data);
    engine::GameObject& first = Prop("First");
    engine::GameObject& second = Prop("Second");
    // On an object of its own, so hiding the props leaves the switch itself active.
    auto& sw = Scene().CreateGameObject("Switch").AddComponent<SetActiveWithVisualSelection>();
    SetField(sw, "_opener", engine::Ref<Quorvane::WorldJobs::Openers::WorldOpener>(opener));
    SetField(sw, "_actionType", c.type);
    SetField(sw, "_objects", std::vector<engine::Ref<engine::GameObject>>{first, second});
    engine.Step();
    EXPECT_EQ(first.ActiveSelf(), c.atStart);
    EXPECT_EQ(second.ActiveSelf(), c.atStart);
    opener.VisualizedVariant.Raise(opener, 1);
    EXPECT_EQ(first.ActiveSelf(), c.afterPreview);
    // Turned to the wrong state, so the next check passes only if the opening sets it again;
    // otherwise the preview's result would still stand.
    first.SetActive(!c.afterPreview);
    opener.Completed.Raise(opener);
    EXPECT_EQ(first.ActiveSelf(), c.afterPreview) << "an opening acts as well";
}

// The two actions differ at start while the opener is closed: ShowWhenActivated hides its props,
// which were authored active, until a preview or an opening, whereas HideWhenActivated leaves them
// as they are. With the opener already opened both act at once.
INSTANTIATE_TEST_SUITE_P(
    Switches, BySelection,
    ::testing::Values(SelectionCase{"ShowHiddenUntilPreviewed",
                                    SetActiveWithVisualSelection::ActionType::ShowWhenActivated, false, false, true},
                      SelectionCase{"ShowAlreadyOpened", SetActiveWithVisualSelection::ActionType::ShowWhenActivated,
                                    true, true, true},
                      SelectionCase{"HideLeftAsAuthored", SetActiveWithVisualSelection::ActionType::HideWhenActivated,
                                    false, true, false},
                      SelectionCase{"HideAlreadyOpened", SetActiveWithVisualSelection::ActionType::HideWhenActivated,
                                    true, false, false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// --- by the cut-scene player

TEST_F(LevelDesignSwitchesTest, ACutsceneSwitchWaitsForTheFirstCutsceneThenFollowsEach)
{
    engine::GameObject& shown = Prop("Shown");
    SetField(shown.AddComponent<ShowHideWithCutSceneActive>(), "_whenCutsceneActive",
             ShowHideWithCutSceneActive::ShowAction::Show);
    engine::GameObject& hidden = Prop("Hidden");
    SetField(hidden.AddComponent<ShowHideWithCutSceneActive>(), "_whenCutsceneActive",
             ShowHideWithCutSceneActive::ShowAction::Hide);
    engine.Step();
    EXPECT_TRUE(shown.ActiveSelf()) << "as authored until a cut-scene";
    EXPECT_TRUE(hidden.ActiveSelf());
    // Two rounds, because both switches have to keep following: the hiding one is on an object
    // that is inactive during the cut-scene and must still hear the end, and the showing one must
    // hear the next start while hidden.
    for (int i = 0; i < 2; ++i)
    {
        Play(true);
        EXPECT_TRUE(shown.ActiveSelf());
        EXPECT_FALSE(hidden.ActiveSelf());
        Play(false);
        EXPECT_FALSE(shown.ActiveSelf());
        EXPECT_TRUE(hidden.ActiveSelf());
    }
}

} // namespace
} // namespace QuorvaneTests
