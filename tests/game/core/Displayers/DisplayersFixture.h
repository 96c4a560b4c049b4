#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/RenderRegistration.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{

// Counts a displayer's four events and remembers IsHidden as each completion was heard.
struct DisplayerEvents
{
    int showStarted = 0;
    int showCompleted = 0;
    int hideStarted = 0;
    int hideCompleted = 0;

    void Listen(Quorvane::Displayer::BaseDisplayer& displayer)
    {
        displayer.ShowStarted.Subscribe([this] { ++showStarted; });
        displayer.ShowCompleted.Subscribe([this] { ++showCompleted; });
        displayer.HideStarted.Subscribe([this] { ++hideStarted; });
        displayer.HideCompleted.Subscribe([this] { ++hideCompleted; });
    }
};

// A headless engine with the core's, the UI's and the renderer's components and an empty scene.
class DisplayersTest : public ::testing::Test
{
protected:
    DisplayersTest()
    {
        Quorvane::Core::CoreRegistration::RegisterComponents(t->Components());
        engine::RegisterUiComponents(t->Components());
        engine::RegisterRenderComponents(t->Components());
        t->Scenes().RegisterScene("Displayers", [](engine::Scene&) {});
        t.LoadScene("Displayers");
    }

    engine::GameObject& Create(const std::string& name, engine::Transform* parent = nullptr)
    {
        return t->Scenes().ActiveScene()->CreateGameObject(name, parent);
    }

    // A panel: the displayer on `Panel`, the faded group and the switched content on its child `Content`.
    Quorvane::Displayer::CanvasGroupDisplayer& CreatePanel(engine::CanvasGroup*& group, engine::GameObject*& content)
    {
        engine::GameObject& panel = Create("Panel");
        panel.AddComponent<engine::RectTransform>();
        content = &Create("Content", &panel.GetTransform());
        auto& rect = content->AddComponent<engine::RectTransform>();
        group = &content->AddComponent<engine::CanvasGroup>();
        auto& displayer = panel.AddComponent<Quorvane::Displayer::CanvasGroupDisplayer>();
        SetField(displayer, "_canvasGroup", engine::Ref<engine::CanvasGroup>(*group));
        SetField(displayer, "_content", engine::Ref<engine::RectTransform>(rect));
        return displayer;
    }

    // Steps one frame at a time until the condition holds; false after `maxFrames`.
    template <class F> bool StepUntil(F condition, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition())
                return true;
            t.Step();
        }
        return condition();
    }

    // Rises to 1.5 at the middle and settles at 1.
    static engine::AnimationCurve OvershootingCurve()
    {
        return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    }

    engine::testing::TestEngine t;
};

} // namespace QuorvaneTests
