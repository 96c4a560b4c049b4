// The cut-scene bars: started hidden at once, shown and hidden in list order, an empty bar entry refused; the main
// canvas switches its gameplay canvases but never the bars' own.

#include "engine/core/ConfigurationError.h"
#include "tests/game/level/Cutscenes/CutscenePlayerFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

// Drives the cut-scene bars through their canvas component and checks what each bar was told to
// do. The first tests work on the objects the base fixture prepares, whose bars write every call
// into the journal, so order can be compared exactly. The last test loads the bars' prefab instead
// and reads the real bar heights after stepping time. Where bars are shown or hidden, Initialize
// comes first, because it brings them to their hidden start.
class CutsceneCanvasUITest : public CutscenePlayerFixture
{
};

TEST_F(CutsceneCanvasUITest, TheBarsStartHiddenAtOnceAndMoveInListOrder)
{
    // Exact comparison follows, so entries left from the setup must go first.
    journal.clear();
    bars->Initialize();
    // Initialising and hiding are two passes over the list: both bars are initialised before
    // either is hidden.
    EXPECT_EQ(journal, (CutsceneJournal{"top bar initialised", "bottom bar initialised", "top bar hidden at once",
                                        "bottom bar hidden at once"}));
    journal.clear();
    bars->ShowBorders();
    bars->HideBorders();
    bars->ShowBordersImmediate();
    bars->HideBordersImmediate();
    bars->FadeToDark(); // no fade set: nothing
    bars->RemoveFade();
    EXPECT_EQ(journal, (CutsceneJournal{"top bar shown", "bottom bar shown", "top bar hidden", "bottom bar hidden",
                                        "top bar shown at once", "bottom bar shown at once", "top bar hidden at once",
                                        "bottom bar hidden at once"}));
}

TEST_F(CutsceneCanvasUITest, AnEmptyBarEntryIsAContentErrorNamingItsIndex)
{
    // The list is changed as a copy and written back. The two existing bars hold indexes 0 and 1,
    // so the empty entry gets index 2, the number expected in the log.
    auto list = bars->BorderDisplayers();
    list.emplace_back();
    SetField(*bars, "_borderDisplayers", list);
    EXPECT_THROW(bars->Initialize(), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error,
                         "CutsceneCanvasUI 'CutsceneCanvas' has no displayer in _borderDisplayers at index 2"))
        << t.DumpLogs();
}

TEST_F(CutsceneCanvasUITest, TheGameplayCanvasesSwitchButNotTheBarsCanvas)
{
    ASSERT_EQ(mainCanvas->GameplayCanvases().size(), 1u) << "the tutorial hands' canvas; the bars' is not gathered";
    mainCanvas->SetGamePlayCanvasesEnabled(false);
    EXPECT_FALSE(tutorialCanvas->Enabled());
    EXPECT_TRUE(barsCanvas->Enabled());
    mainCanvas->SetGamePlayCanvasesEnabled(true);
    EXPECT_TRUE(tutorialCanvas->Enabled());
}

TEST_F(CutsceneCanvasUITest, TheContentsBarsSlideInFromTheEdgesAndOutAgain)
{
    engine::GameObject& copy = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/CutsceneBars"),
                                                   &mainCanvas->GetTransform(), false);
    auto& contentBars = *copy.GetComponent<Quorvane::UI::Cutscnes::CutsceneCanvasUI>();
    contentBars.Initialize();
    ASSERT_EQ(contentBars.BorderDisplayers().size(), 2u);
    // Folds two facts into one number: -1 for a bar that is switched off, otherwise its height. A
    // bar shrunk to 0 but still active would give 0 and fail the hidden checks.
    auto height = [&](int i)
    {
        engine::GameObject& bar = contentBars.BorderDisplayers()[static_cast<std::size_t>(i)]->GetGameObject();
        return bar.ActiveSelf() ? bar.GetComponent<engine::RectTransform>()->SizeDelta().y : -1.0f;
    };
    EXPECT_EQ(height(0), -1.0f) << "hidden at once, switched off";
    EXPECT_EQ(height(1), -1.0f);
    contentBars.ShowBorders();
    // Only the end of the slide is checked, so the step must outlast it; a slide slower than 0.6
    // seconds fails here.
    t.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(height(0), 90.0f);
    EXPECT_FLOAT_EQ(height(1), 90.0f);
    contentBars.HideBorders();
    t.StepSeconds(0.6);
    EXPECT_EQ(height(0), -1.0f);
    EXPECT_EQ(height(1), -1.0f);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
