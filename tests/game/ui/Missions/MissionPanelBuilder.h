/*
 * Builds a mission panel in an empty scene, with the components and references it needs already
 * wired, and hands back pointers to the parts a test looks at. A local helper makes a line with
 * its label, displayer and tick, and is run twice under one root. The references are written into
 * the components by field name, in place of what a prefab would fill in. The panel is not started
 * here: the caller still has to call Construct and then Initialize.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/Missions/MissionDisplay.h"
#include "tests/game/core/support/Fields.h"

#include <string>

namespace QuorvaneTests
{

// A mission panel as the prefab lays it out, its two lines shown and hidden at once: the completed line, then the
// current one ("Line"), each 64 px high at the top of the panel.
struct MissionPanelParts
{
    // Plain pointers to objects owned by the scene, usable as long as the scene keeps them.
    Quorvane::UI::Missions::MissionDisplayUI* panel = nullptr;
    Quorvane::UI::Missions::MissionDisplay* current = nullptr;
    Quorvane::UI::Missions::MissionDisplay* completed = nullptr;
    engine::Text* currentLabel = nullptr;
    engine::Text* completedLabel = nullptr;
    engine::GameObject* completedTick = nullptr;

    // Looks at the whole chain of parents, so a line under a switched-off panel counts as hidden.
    bool CurrentShown() const { return currentLabel->GetGameObject().ActiveInHierarchy(); }
    bool CompletedShown() const { return completedLabel->GetGameObject().ActiveInHierarchy(); }
};

inline MissionPanelParts BuildMissionPanel(engine::Scene& scene)
{
    using Quorvane::UI::Missions::MissionDisplay;
    MissionPanelParts parts;
    engine::GameObject& root = scene.CreateGameObject("MissionPanel");
    root.AddComponent<engine::RectTransform>().SetSizeDelta({1280.0f, 720.0f});
    auto line = [&root, &scene](const std::string& name, engine::Text*& label, engine::GameObject*& tick)
    {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.5f, 1.0f});
        rect.SetAnchorMax({0.5f, 1.0f});
        // Both lines start at the same spot, 60 px below the top edge to which they are anchored.
        rect.SetAnchoredPosition({0.0f, -60.0f});
        rect.SetSizeDelta({720.0f, 64.0f});
        label = &object.AddComponent<engine::Text>();
        auto& displayer = object.AddComponent<Quorvane::Displayer::SimpleDisplayer>();
        SetField(displayer, "_content", engine::Ref<engine::RectTransform>(rect));
        tick = &scene.CreateGameObject(name + "Tick");
        tick->GetTransform().SetParent(&object.GetTransform(), false);
        auto& shown = object.AddComponent<MissionDisplay>();
        SetField(shown, "_missionLabel", engine::Ref<engine::Text>(*label));
        SetField(shown, "_displayer", engine::Ref<Quorvane::Displayer::BaseDisplayer>(displayer));
        SetField(shown, "_completedIcon", engine::Ref<engine::GameObject>(*tick));
        return &shown;
    };
    // The current line gets a tick as well, but it is not passed on to the tests.
    engine::GameObject* currentTick = nullptr;
    // The completed line is made first and so comes before the current one among the root's
    // children.
    parts.completed = line("CompletedLine", parts.completedLabel, parts.completedTick);
    parts.current = line("Line", parts.currentLabel, currentTick);
    parts.panel = &root.AddComponent<Quorvane::UI::Missions::MissionDisplayUI>();
    SetField(*parts.panel, "_missionDisplay", engine::Ref<MissionDisplay>(*parts.current));
    SetField(*parts.panel, "_completedMissionDisplay", engine::Ref<MissionDisplay>(*parts.completed));
    return parts;
}

} // namespace QuorvaneTests
