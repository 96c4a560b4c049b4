// A map window's opening and closing: the flag first, then the window's display, the event last, every time.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::UI::BaseDisplayWindow;

// Writes down each display call with the flag it saw.
class JournalWindow final : public BaseDisplayWindow
{
public:
    // Not owned, and it has to be set before the first display call, because Note dereferences it
    // without a null check.
    std::vector<std::string>* journal = nullptr;

protected:
    void ShowInternal() override { Note("show"); }
    void ShowImmediateInternal() override { Note("show at once"); }
    void HideInternal() override { Note("hide"); }
    void HideImmediateInternal() override { Note("hide at once"); }

private:
    // IsOpened is read while the display call runs, so an entry such as "show (open)" proves that
    // the flag had changed by then.
    void Note(const char* what) { journal->push_back(std::string(what) + (IsOpened() ? " (open)" : " (closed)")); }
};

TEST(BaseDisplayWindowTest, TheFlagChangesBeforeTheDisplayAndTheEventComesLastEvenWithoutAChange)
{
    engine::testing::TestEngine engine;
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    auto& window = engine->Scenes().ActiveScene()->CreateGameObject("Window").AddComponent<JournalWindow>();
    std::vector<std::string> journal;
    window.journal = &journal;
    // The event handlers write to the same journal as the display calls, so a single list fixes
    // the order between the two.
    window.Opened.Subscribe([&](BaseDisplayWindow& w)
                            { journal.push_back(std::string("opened") + (w.IsOpened() ? " (open)" : " (closed)")); });
    window.Closed.Subscribe([&](BaseDisplayWindow& w)
                            { journal.push_back(std::string("closed") + (w.IsOpened() ? " (open)" : " (closed)")); });

    EXPECT_FALSE(window.IsOpened());
    // The window is already closed here, yet the hide and its event are both expected.
    window.Hide();
    window.Show();
    window.ShowImmediate();
    window.HideImmediate();
    window.HideImmediate();

    // Five calls make ten entries, a display and then its event for each call. The second
    // HideImmediate repeats the pair of the first, so neither step may be skipped when the flag
    // keeps its value.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide (closed)", "closed (closed)", "show (open)", "opened (open)",
                                                 "show at once (open)", "opened (open)", "hide at once (closed)",
                                                 "closed (closed)", "hide at once (closed)", "closed (closed)"}));
}

} // namespace
