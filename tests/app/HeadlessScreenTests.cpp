// Headless, the game lays its UI out for the screen that --window names: a screen canvas scaled as the game's are
// (1280 x 720, match 0.5) fills that screen, and a panel anchored to its middle stays whole on it at both the
// landscape and the portrait size.

#include "app/Backends.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct ScreenCase
{
    const char* name;
    int width, height;
};

class HeadlessScreenTest : public ::testing::TestWithParam<ScreenCase>
{
};

// Corners 0 and 2 lie opposite each other, so the smaller coordinates and the absolute differences
// give the box whichever way the axes run. This holds for upright rects; a rotated one would need
// all four corners.
engine::Rect ScreenRect(const engine::RectTransform& rect)
{
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_P(HeadlessScreenTest, TheUiLaysOutForTheScreenTheWindowFlagNames)
{
    const ScreenCase& screen = GetParam();
    engine::testing::TestEngine t;
    // The size goes in here as the flag would supply it, and the Screen checks below read it back.
    Quorvane::App::Presentation presentation(t.GetEngine(), nullptr, QUORVANE_CONTENT_DIR, screen.width, screen.height);
    EXPECT_FALSE(presentation.HasWindow());
    t->Scenes().RegisterScene("Screen", [](engine::Scene&) {});
    t.LoadScene("Screen");
    engine::Scene& scene = *t->Scenes().ActiveScene();
    engine::GameObject& canvasObject = scene.CreateGameObject("Canvas");
    auto& canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280.0f, 720.0f});
    // At 720 x 1280 the screen is 720 / 1280 = 0.5625 of the reference width but 1280 / 720 =
    // about 1.78 of its height, and 0.5 weighs both alike. Scaled by height alone, the 500 wide
    // panel would take about 889 pixels and stick out of the 720 wide screen.
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::GameObject& panelObject = scene.CreateGameObject("Panel");
    panelObject.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    auto& panel = panelObject.AddComponent<engine::RectTransform>();
    // Only the size is set, so the checks on the panel's centre also rely on the default anchors
    // and position.
    panel.SetSizeDelta({500.0f, 300.0f});
    t.Step(2);
    // Lays out once more by hand, so the corners read below belong to the finished hierarchy.
    t->FindModule<engine::UiSystem>()->UpdateLayout();

    EXPECT_EQ(engine::Screen::Width(), screen.width);
    EXPECT_EQ(engine::Screen::Height(), screen.height);
    const engine::Rect whole = ScreenRect(canvasRect);
    // Half a pixel of tolerance leaves room for float rounding in the scale factor.
    EXPECT_NEAR(whole.x, 0.0f, 0.5f);
    EXPECT_NEAR(whole.y, 0.0f, 0.5f);
    EXPECT_NEAR(whole.width, static_cast<float>(screen.width), 0.5f);
    EXPECT_NEAR(whole.height, static_cast<float>(screen.height), 0.5f);
    const engine::Rect middle = ScreenRect(panel);
    EXPECT_GE(middle.XMin(), 0.0f);
    EXPECT_GE(middle.YMin(), 0.0f);
    EXPECT_LE(middle.XMax(), static_cast<float>(screen.width));
    EXPECT_LE(middle.YMax(), static_cast<float>(screen.height));
    EXPECT_NEAR(middle.Center().x, static_cast<float>(screen.width) * 0.5f, 0.5f);
    EXPECT_NEAR(middle.Center().y, static_cast<float>(screen.height) * 0.5f, 0.5f);
}

// The names replace the running index in the test's full name; gtest wants them unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Screens, HeadlessScreenTest,
                         ::testing::Values(ScreenCase{"Landscape", 1280, 720}, ScreenCase{"Portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
