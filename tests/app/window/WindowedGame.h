#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/SdlInputSource.h"
#include "engine/math/Rect.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tests/app/window/VirtualDisplay.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/GlDriver.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QuorvaneTests
{

// A screen size for a windowed test: its X server's screen, and the size the game's window is expected to take.
struct ScreenSize
{
    int width;
    int height;

    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The game in a real window on an X server of the test's own, set up as the game sets itself up, its input read
// from the window's SDL event queue. The window is opened at the game's default size, which the screen decides
// as it does for a player. Events go in through SDL_PushEvent, as the window system would put them there.
class WindowedGame
{
public:
    explicit WindowedGame(ScreenSize screen) : display(true, screen.Name().c_str()) {}
    ~WindowedGame()
    {
        if (t)
            (*t)->Scenes().UnloadAll();
        t.reset();
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Why the window can't be tried here (no Xvfb), or empty.
    const std::string& Skip() const { return display.skip; }

    // Opens the window and sets the engine up; a fatal failure when the server or the window did not start.
    void Open()
    {
        ASSERT_FALSE(display.name.empty()) << display.problem;
        setenv("DISPLAY", display.name.c_str(), 1);
        engine::EngineSettings settings;
        settings.headless = false;
        t = std::make_unique<engine::testing::TestEngine>(settings);
        auto backend = std::make_unique<engine::GlRenderBackend>(engine::WindowSettings{});
        _window = backend->Window().Handle();
        KeepGlDriverLoaded();
        SetUpLikeTheGame(*t, std::make_unique<engine::SdlInputSource>(_window), std::move(backend));
        // The first frame reads the window's size into the engine's screen.
        t->Step();
    }

    // A picture of the last frame for a person to look at, build/.../window-shots/NAME.png; false when not written.
    bool Shoot(const std::string& name) const
    {
        const std::filesystem::path dir = std::filesystem::path(QUORVANE_BINARY_DIR) / "window-shots";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        return !error && (*t)->Module<engine::RenderSystem>().SaveScreenshot((dir / (name + ".png")).string());
    }

    int Width() const { return (*t)->ScreenState().width; }
    int Height() const { return (*t)->ScreenState().height; }

    // The element's rectangle on the screen, in pixels from the bottom-left, as its canvas lays it out now.
    engine::Rect ScreenRect(const engine::GameObject& element) const
    {
        if (engine::UiSystem* ui = (*t)->FindModule<engine::UiSystem>())
            ui->UpdateLayout();
        const auto* rect = element.GetComponent<engine::RectTransform>();
        if (!rect)
            return engine::Rect{};
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const engine::Canvas* canvas = element.GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Whether the rectangle lies whole on the screen (half a pixel of rounding allowed).
    bool OnScreen(const engine::Rect& r) const
    {
        constexpr float slack = 0.5f;
        return r.width > 0.0f && r.height > 0.0f && r.XMin() >= -slack && r.YMin() >= -slack &&
               r.XMax() <= static_cast<float>(Width()) + slack && r.YMax() <= static_cast<float>(Height()) + slack;
    }
    static std::string Describe(const engine::Rect& r)
    {
        return "(" + std::to_string(r.XMin()) + ", " + std::to_string(r.YMin()) + ") to (" + std::to_string(r.XMax()) +
               ", " + std::to_string(r.YMax()) + ")";
    }

    // Key and mouse events into SDL's queue, read by the game at its next frame. Mouse positions are pixels from
    // the bottom-left, as the game counts them; SDL's window counts from the top.
    void Key(SDL_Keycode key, bool down) const
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(_window);
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void MouseButton(engine::Vector2 at, bool down) const
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(_window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(static_cast<float>(Height()) - at.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void MouseMove(engine::Vector2 to, bool held) const
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(_window);
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        e.motion.x = static_cast<Sint32>(to.x);
        e.motion.y = static_cast<Sint32>(static_cast<float>(Height()) - to.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A click as a player makes one: the button down for a frame, then up.
    void Click(engine::Vector2 at)
    {
        MouseMove(at, false);
        MouseButton(at, true);
        t->Step();
        MouseButton(at, false);
        t->Step();
    }
    // A click on the middle of a UI element, which must lie whole on the screen to be clicked.
    void ClickOnScreen(const engine::GameObject& element, const char* what)
    {
        const engine::Rect r = ScreenRect(element);
        ASSERT_TRUE(OnScreen(r)) << what << " lies at " << Describe(r) << ", off the " << Width() << " x " << Height()
                                 << " screen";
        Click(engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    VirtualDisplay display;
    std::unique_ptr<engine::testing::TestEngine> t;

private:
    SDL_Window* _window = nullptr;
};

} // namespace QuorvaneTests
