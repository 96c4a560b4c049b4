// The bench's floating window shows its open button only while it offers the order menu.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>

namespace
{

using Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay;

// Builds a bench window with a single open button in an empty scene and takes it through its
// views, reading the button object's active flag after each call. The button is visible after
// ShowOpenCraftMenu and off after Initialize, ShowCraftingWindow and Hide.
TEST(CraftBenchOrderDisplayTest, TheOpenButtonShowsOnlyInTheOpenMenuView)
{
    engine::testing::TestEngine engine;
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    auto& display = scene.CreateGameObject("BenchWindow").AddComponent<CraftBenchOrderDisplay>();
    engine::GameObject& open = scene.CreateGameObject("Open", &display.GetTransform());
    // Wired before Initialize(), which has to switch this button off.
    QuorvaneTests::SetField(display, "_openCraftDisplay",
                            engine::Ref<engine::Button>(open.AddComponent<engine::Button>()));
    auto& bench = scene.CreateGameObject("Bench").AddComponent<Quorvane::WorldJobs::CraftBenches::CraftBench>();

    display.Initialize();
    EXPECT_FALSE(open.ActiveSelf()) << "hidden at the start";
    display.ShowOpenCraftMenu(bench);
    EXPECT_TRUE(open.ActiveSelf());
    display.ShowCraftingWindow(nullptr, 2);
    EXPECT_FALSE(open.ActiveSelf()) << "an order running";
    // Brings the button back first; otherwise it would already be off and the check after Hide()
    // would prove nothing.
    display.ShowOpenCraftMenu(bench);
    display.Hide();
    EXPECT_FALSE(open.ActiveSelf());
    // Hide() switches off the button but leaves the window's own object active.
    EXPECT_TRUE(display.GetGameObject().ActiveSelf());
}

} // namespace
