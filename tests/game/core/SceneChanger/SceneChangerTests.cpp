/*
 * Requests scene changes and steps the test engine until they settle, then checks what each change
 * left behind. The listeners and scene objects of the shared fixture append lines to a journal,
 * which gives the order of events; the fader's counters and the log cover the overlay and the
 * refusals. Parameterised suites repeat a change for different moments of a second request and for
 * different fade lengths. The fixture's changer, overlay and faders are used after Boot has
 * started a first scene; one test builds a changer of its own instead.
 */
#include "tests/game/core/SceneChanger/SceneChangeFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Quorvane::Core;
using engine::LogLevel;
using engine::Ref;
using QuorvaneTests::SceneChangeTest;

namespace
{

// The log checks are given these whole texts, so they have to follow the changer's wording to the
// letter.
constexpr const char* kDuringChange = "Trying To Change Scene During Scene Change! Operation Aborted";
constexpr const char* kNotDetected =
    "Current Scene isn't detected in _AllGameScenesDataContainer. Loaded data for NONE Scene";

// Follows one change from request to completion and compares the whole journal, so an extra,
// missing or swapped event fails the test.
TEST_F(SceneChangeTest, OneChangeRaisesItsEventsInTheOrderTheServicesSubscribed)
{
    Boot();
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(bootScene));
    // There is no previous scene until the first change; the journal writes this as "previous=-".
    EXPECT_FALSE(changer->PreviousScene());
    EXPECT_EQ(changer->AllGameScenesContainer(), Ref<AllGameScenesDataContainer>(catalogue));
    t.Step(5);
    EXPECT_TRUE(journal.empty()) << "the engine loaded the first scene, so nothing is reported\n" << Journal();

    save->GlobalScope().SaveInt("coins", 5);
    // Goes into Boot's scene scope. The listener ahead of the save system still reads visits=1,
    // and the one behind it reads visits=0 from MainCity's empty scope, which places the save
    // system's work between the two.
    save->SceneScope().SaveInt("visits", 1);
    changer->SetExitIndex(2);
    changer->LoadScene(city);
    // The changer counts as loading as soon as LoadScene returns, before a single frame has
    // passed.
    EXPECT_TRUE(changer->IsLoadingScene());
    ASSERT_TRUE(StepUntilSettled()) << Journal();

    // Current and previous switch between the request and the start of the load: the first line
    // has current=Boot, the start has previous=Boot and current=MainCity. The unloading flag is up
    // from that start until the old scene is reported unloaded, and the loading flag drops only
    // for the final loaded event.
    const std::vector<std::string> expected{
        "map requested MainCity unloading=0 loading=1 previous=- current=Boot exit=2",
        // The save system, subscribed between these two, writes the old scopes and reads the new scene's.
        "interstitial started MainCity saved=0 visits=1",
        "income started MainCity saved=1 visits=0",
        "map started MainCity unloading=1 loading=1 previous=Boot current=MainCity exit=2",
        "Boot destroyed unloading=1 loading=1 previous=Boot current=MainCity exit=2",
        "map unloaded Boot unloading=0 loading=1 previous=Boot current=MainCity exit=2",
        "MainCity created unloading=0 loading=1 previous=Boot current=MainCity exit=2",
        "analytics loaded MainCity",
        "income loaded MainCity",
        "map loaded MainCity unloading=0 loading=0 previous=Boot current=MainCity exit=2",
    };
    EXPECT_EQ(journal, expected) << Journal();
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
    EXPECT_EQ(mainFader->showsStarted, 1);
    EXPECT_EQ(mainFader->hidesStarted, 1);
    EXPECT_EQ(blackFader->showsStarted, 0);
    EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
}

// Checks the overlay on every frame of the change instead of only at its end, so a gap of one
// frame is caught.
TEST_F(SceneChangeTest, OverlayCoversTheWholeChangeAndShowsTheLoadRising)
{
    Boot();
    changer->LoadScene(city);
    EXPECT_TRUE(OverlayActive());
    while (changer->IsLoadingScene())
    {
        ASSERT_TRUE(OverlayActive());
        ASSERT_EQ(overlay->CurrentFadeAnimation().Get(), mainFader.Get());
        t.Step();
    }
    EXPECT_TRUE(OverlayActive()) << "the overlay fades out after the load";
    ASSERT_TRUE(StepUntilSettled());
    // Asserted, not just expected, because front and back below need at least one entry.
    ASSERT_FALSE(mainFader->progressShown.empty());
    EXPECT_LT(mainFader->progressShown.front(), 0.5f) << "the load is handed over as it starts";
    EXPECT_GT(mainFader->progressShown.back(), 0.5f);
    // Compares each value with the one before it. Equal neighbours pass, since a load may stand
    // still for a frame; a drop does not.
    for (std::size_t i = 1; i < mainFader->progressShown.size(); ++i)
        EXPECT_GE(mainFader->progressShown[i], mainFader->progressShown[i - 1]);
    EXPECT_FALSE(mainFader->loadOperation) << "the fade-out lets the load go";
}

// Only the first change sets an index. The second leaves it alone and still reports 3, so
// completing a change does not reset it to the initial 0.
TEST_F(SceneChangeTest, ExitIndexStaysUntilTheNextTriggerSetsOne)
{
    Boot();
    EXPECT_EQ(changer->PreviousSceneExitIndex(), 0);
    changer->SetExitIndex(3);
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled());
    changer->LoadScene(sawmill);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(changer->PreviousScene(), Ref<SceneData>(city));
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(sawmill));
    EXPECT_EQ(changer->PreviousSceneExitIndex(), 3);
}

// A second request while a change is pending, made during the fade-in, by a listener of the load's start and by
// a listener of the old scene's unload: it is dropped with the warning and the pending change goes on.
class SecondRequestTest : public SceneChangeTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SecondRequestTest, IsDroppedWithItsWarningAndThePendingChangeGoesOn)
{
    Boot();
    const std::string moment = GetParam();
    bool requested = false;
    // Takes a scene only to fit the signature of both events and ignores it.
    auto requestSawmill = [&](const SceneData&)
    {
        // std::exchange returns the old value: false on the first call, which goes on to request,
        // and true on later ones, which return. So there is one extra request however often the
        // handler is called.
        if (std::exchange(requested, true))
            return;
        changer->LoadScene(sawmill);
    };
    if (moment == "WhenTheLoadStarts")
        changer->StartedLoadingScene().Subscribe(requestSawmill);
    if (moment == "WhenTheOldSceneIsUnloaded")
        changer->SceneUnloaded().Subscribe(requestSawmill);
    changer->LoadScene(city);
    // LoadScene has returned and no frame has been stepped yet, so the pending change is still at
    // its very start.
    if (moment == "DuringTheFadeIn")
        requestSawmill(city);
    ASSERT_TRUE(StepUntilSettled()) << Journal();

    // Separates a handler that never ran from a request that was made but not reported.
    EXPECT_TRUE(requested);
    EXPECT_TRUE(t.HasLog(LogLevel::Warning, kDuringChange));
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(city));
    // A dropped request must not even raise the requested event, so one line remains for the two
    // calls.
    EXPECT_EQ(CountJournal("map requested"), 1) << Journal();
    EXPECT_EQ(CountJournal("map started MainCity"), 1);
    EXPECT_EQ(CountJournal("map loaded MainCity"), 1);
    EXPECT_EQ(CountJournal("Sawmill"), 0);
    EXPECT_EQ(mainFader->showsStarted, 1);
}

// The parameter doubles as the test's name suffix, so it may hold only characters that GoogleTest
// allows in names: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AtEachMomentOfAChange, SecondRequestTest,
                         ::testing::Values("DuringTheFadeIn", "WhenTheLoadStarts", "WhenTheOldSceneIsUnloaded"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A change is over for the changer once the loaded event is raised, although the overlay is still
// fading. A request in that stretch is a new change, not a second one.
TEST_F(SceneChangeTest, RequestWhileTheOverlayFadesOutAfterALoadIsAccepted)
{
    Boot();
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntil([&] { return CountJournal("map loaded MainCity") == 1; }));
    ASSERT_TRUE(mainFader->IsFading()) << "the overlay is fading out";
    t.Step();
    changer->LoadScene(sawmill);
    EXPECT_FALSE(t.HasLog(LogLevel::Warning, kDuringChange));
    // The earlier fade-out ends while the new fade-in runs; the overlay stays until this change's fade-out.
    while (changer->IsLoadingScene())
    {
        ASSERT_TRUE(OverlayActive()) << Journal();
        ASSERT_TRUE(overlay->CurrentFadeAnimation());
        t.Step();
    }
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(changer->PreviousScene(), Ref<SceneData>(city));
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(sawmill));
    EXPECT_EQ(CountJournal("map loaded Sawmill"), 1) << Journal();
    // Each change starts its own fade-out; the one that the second request overtook counts as
    // well.
    EXPECT_EQ(mainFader->hidesStarted, 2);
}

// The same scene serves as old and new. One destroyed and one created line show that it was really
// replaced; the creation during Boot is not in the journal.
TEST_F(SceneChangeTest, LoadingTheCurrentSceneReloadsIt)
{
    Boot("MainCity");
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(changer->PreviousScene(), Ref<SceneData>(city));
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(city));
    EXPECT_EQ(CountJournal("MainCity destroyed"), 1) << Journal();
    EXPECT_EQ(CountJournal("map unloaded MainCity"), 1);
    EXPECT_EQ(CountJournal("MainCity created"), 1);
    EXPECT_EQ(CountJournal("map loaded MainCity"), 1);
}

TEST_F(SceneChangeTest, SceneMissingFromTheCatalogueIsReportedAsTheNoneScene)
{
    // The engine can load this scene, but the catalogue does not list it.
    Boot("Sandbox");
    EXPECT_TRUE(t.HasLog(LogLevel::Warning, kNotDetected));
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(noneScene));
    // The none scene's save scope applies.
    save->SceneScope().SaveInt("visits", 1);

    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(CountJournal("map unloaded NONE"), 1) << Journal();
    EXPECT_EQ(changer->PreviousScene(), Ref<SceneData>(noneScene));
    EXPECT_EQ(t.Logs().Count(LogLevel::Warning), 2) << t.DumpLogs();
    // The none scene's scope is stored on leaving like that of a listed scene, under a key with
    // its own prefix.
    EXPECT_NE(engine::PlayerPrefs::GetString("none_INT_DATA").find("visits"), std::string::npos);
}

// The refusal has to come before any state changes: no loading flag, no fade and no event.
TEST_F(SceneChangeTest, SceneTheEngineDoesNotHaveIsRefusedAndNothingStaysPending)
{
    Boot();
    Quorvane::Core::SceneData nowhere;
    nowhere.SetName("NowhereSceneData");
    QuorvaneTests::DescribeScene(nowhere, "Nowhere", "nowhere");
    changer->LoadScene(nowhere);
    EXPECT_TRUE(t.HasLog(LogLevel::Error,
                         "Scene change to 'Nowhere' (NowhereSceneData) refused: the engine has no scene of that name"))
        << t.DumpLogs();
    EXPECT_FALSE(changer->IsLoadingScene());
    EXPECT_EQ(mainFader->showsStarted, 0);
    EXPECT_TRUE(journal.empty()) << Journal();

    // A flag left behind by the refusal would get this request dropped as a second one. Boot as
    // the previous scene shows that the refused scene never became current.
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(city));
    EXPECT_EQ(changer->PreviousScene(), Ref<SceneData>(bootScene));
}

// Builds a changer of its own over an empty catalogue. The overlay is only there to satisfy the
// constructor, which must succeed because the check sits in Initialize.
TEST_F(SceneChangeTest, CatalogueWithoutANoneSceneIsAConfigurationError)
{
    t.LoadScene("Boot");
    AllGameScenesDataContainer empty;
    auto& overlayObject = t->Scenes().PersistentScene().CreateGameObject("TransitionUI");
    SceneChanger sceneChanger(empty, overlayObject.AddComponent<TransitionUI>());
    EXPECT_THROW(sceneChanger.Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "SceneChanger needs an AllGameScenesDataContainer with a _noneScene"));
}

// The fader's show and hide callbacks each run once per change, whatever the length of its fades; a fade of no
// length calls back from inside Show and Hide, and the events still come in their order.
class FadeLengthTest : public SceneChangeTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(FadeLengthTest, EachFaderCallbackRunsOnceAndTheChangeCompletes)
{
    Boot("Boot", GetParam());
    int showed = 0;
    changer->StartedLoadingScene().Subscribe([&](const SceneData&) { ++showed; });
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled()) << Journal();
    // Extra frames after the change has settled, so that a callback repeated late would still be
    // counted.
    t.Step(10);

    EXPECT_EQ(showed, 1);
    EXPECT_EQ(mainFader->showsStarted, 1);
    EXPECT_EQ(mainFader->hidesStarted, 1);
    EXPECT_EQ(CountJournal("map loaded MainCity"), 1);
    // Guards the two indexed reads below.
    ASSERT_GE(journal.size(), 2u);
    // rfind with position 0 tests only the start of the string, so a result of 0 means "begins
    // with" and the flags later in the line do not matter.
    EXPECT_EQ(journal[0].rfind("map requested MainCity", 0), 0u) << Journal();
    EXPECT_EQ(journal[1].rfind("interstitial started MainCity", 0), 0u) << Journal();
    EXPECT_FALSE(OverlayActive());
    EXPECT_FALSE(overlay->CurrentFadeAnimation());
    EXPECT_FALSE(mainFader->progressShown.empty()) << "the fader kept the load it was handed";
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(city));
}

INSTANTIATE_TEST_SUITE_P(Frames, FadeLengthTest, ::testing::Values(0, 1, 4));

// A listener that throws inside the fader's callback: the failure is logged as an error, the change completes
// and the next request is taken.
class ThrowingListenerTest : public SceneChangeTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ThrowingListenerTest, IsLoggedAsAnErrorAndTheChangeGoesOn)
{
    Boot("Boot", GetParam());
    changer->StartedLoadingScene().Subscribe([](const SceneData&) { throw std::runtime_error("listener failed"); });
    changer->LoadScene(city);
    ASSERT_TRUE(StepUntilSettled()) << Journal() << t.DumpLogs();
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Fade callback failed: listener failed")) << t.DumpLogs();
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(city));
    EXPECT_EQ(CountJournal("map loaded MainCity"), 1);

    // A second change shows that the exception left nothing pending, for otherwise this request
    // would be dropped with the warning.
    changer->LoadScene(sawmill);
    EXPECT_FALSE(t.HasLog(LogLevel::Warning, kDuringChange));
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(changer->CurrentScene(), Ref<SceneData>(sawmill));
}

// With 0 the listener throws while LoadScene is still on the call stack; with 3 it throws from a
// later frame step. Both paths need the same protection.
INSTANTIATE_TEST_SUITE_P(Frames, ThrowingListenerTest, ::testing::Values(0, 3));

} // namespace
