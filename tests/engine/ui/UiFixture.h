/*
 * Gives UI tests a ready engine and short helpers to fill its scene. The constructor adds the
 * modules, then loads an empty scene and keeps a pointer to it, which the helpers use to create
 * objects. A test makes a canvas first and hangs elements, boxes or buttons under it, passing any
 * component as the parent.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace uitest
{
using namespace engine;

// The directory macro must be a string literal, since it is joined to the path at compile time.
inline constexpr const char* FontPath = QUORVANE_CONTENT_DIR "/fonts/DejaVuSans.ttf";

// A headless engine with input, the null renderer and the UI on an 800 x 600 screen, an empty scene and a
// UI driver.
class UiFixture : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared, so t exists before the modules are
    // added to it. A derived fixture can pass its own backend.
    explicit UiFixture(std::unique_ptr<IRenderBackend> backend = nullptr)
        : input(t->AddModule<InputSystem>(InputSettings::Defaults(), nullptr, ScreenInfo{800, 600, 96.0f})),
          render(t->AddModule<RenderSystem>(std::move(backend))), ui(t->AddModule<UiSystem>(Settings())),
          driver(t.GetEngine())
    {
        t->Scenes().RegisterScene("Ui", [](Scene&) {});
        t.LoadScene("Ui");
        // Taken once: after a test loads another scene, this still points at the old one.
        scene = t->Scenes().ActiveScene();
    }

    static UiSettings Settings()
    {
        UiSettings s;
        s.defaultFontPath = FontPath;
        return s;
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true)
    {
        GameObject& go = scene->CreateGameObject(name);
        go.AddComponent<RectTransform>();
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        if (raycaster)
            go.AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // Five Vector2 in a row: a swapped pair still compiles, so mind the order, with position
    // before size.
    RectTransform& Element(const std::string& name, Component& parent, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 pivot, Vector2 position, Vector2 size)
    {
        GameObject& go = scene->CreateGameObject(name, &parent.GetTransform());
        RectTransform& rt = go.AddComponent<RectTransform>();
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    // A centred element with an image.
    RectTransform& Box(const std::string& name, Component& parent, Vector2 position, Vector2 size)
    {
        RectTransform& rt = Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rt.GetGameObject().AddComponent<Image>();
        return rt;
    }

    Button& MakeButton(const std::string& name, Component& parent, Vector2 position, Vector2 size, int& clicks)
    {
        Button& b = Box(name, parent, position, size).GetGameObject().AddComponent<Button>();
        // The counter is captured by reference and has to outlive any click on the button.
        b.onClick.Subscribe([&clicks] { ++clicks; });
        return b;
    }

    // The screen rectangle of an element, from its world corners.
    static Rect ScreenRect(const RectTransform& rt)
    {
        Vector3 c[4];
        rt.GetWorldCorners(c);
        // Corners 0 and 2 are opposite each other: (10, 20) and (110, 60) give a rectangle at (10,
        // 20) of 100 x 40. This holds for elements that aren't rotated.
        return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    // Must stay the first member: the references below are bound to modules inside it, and it is
    // destroyed last.
    engine::testing::TestEngine t;
    InputSystem& input;
    RenderSystem& render;
    UiSystem& ui;
    UiDriver driver;
    Scene* scene = nullptr;
};

} // namespace uitest
