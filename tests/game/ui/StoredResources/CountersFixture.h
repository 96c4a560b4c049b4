/*
 * Builds a small running engine with a canvas, a resource column and a stub inventory, so that
 * tests can drive the HUD without an authored scene. The constructor registers types, loads an
 * empty scene, creates the objects and fills their fields by name, then hands the inventory and
 * the kinds to the column. A test puts its starting counts into the stub, initialises the column
 * itself, and from then on changes counts through SetCount, which updates the stub and raises its
 * event. The scene owns the objects, and the fixture keeps plain pointers to them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/boot/GameTypes.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/economy/WorldJobs/StubMetaStorage.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{

// A screen canvas with the HUD column of counters (each 120 x 40, 8 apart) over a stub inventory, for the scene's
// kinds Wood, Stone, Bread and Gold in that order. The column is constructed, not yet initialised.
class CountersFixture : public ::testing::Test
{
protected:
    using StoredResourceDisplay = Quorvane::UI::StoredResources::StoredResourceDisplay;
    using StoredResourcesUI = Quorvane::UI::StoredResources::StoredResourcesUI;
    using WorldResourceType = Quorvane::WorldResources::WorldResourceType;

    // The height and the spacing also stand as plain numbers in the expected panel heights of the
    // stored-resources tests, so those change with them: two counters take 40 + 8 + 40 = 88 before
    // the border.
    static constexpr float DISPLAY_HEIGHT = 40.0f;
    static constexpr float SPACING = 8.0f;

    CountersFixture()
    {
        engine::RegisterEngineTypes(t->Components());
        Quorvane::Boot::RegisterGameTypes(t->Components());
        // Scene() dereferences the active scene, so a scene has to be registered and loaded before
        // the first object is created. Its setup function is empty because the fixture makes the
        // objects itself.
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        storage = &Scene().CreateGameObject("Inventory").AddComponent<StubMetaStorage>();

        canvasObject = &Scene().CreateGameObject("MainCanvas");
        canvasRect = &canvasObject->AddComponent<engine::RectTransform>();
        canvas = &canvasObject->AddComponent<engine::Canvas>();

        engine::GameObject& columnObject = UiObject("StoredResources", *canvasObject);
        layout = &columnObject.AddComponent<engine::VerticalLayoutGroup>();
        layout->SetSpacing(SPACING);
        column = &columnObject.AddComponent<StoredResourcesUI>();

        // The template sits beside the column and not inside it, so it takes up no sibling index
        // among the counters and no room in their layout. It is switched off below so that it does
        // not show as a counter itself.
        engine::GameObject& templateObject = UiObject("CounterTemplate", *canvasObject);
        templateObject.GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2{120.0f, DISPLAY_HEIGHT});
        engine::GameObject& iconObject = UiObject("Icon", templateObject);
        auto& iconImage = iconObject.AddComponent<engine::Image>();
        auto& icon = iconObject.AddComponent<Quorvane::UI::Details::ResourceIconImageTier>();
        SetField(icon, "_icon", engine::Ref<engine::Image>(iconImage));
        auto& count = UiObject("Count", templateObject).AddComponent<engine::Text>();
        counterTemplate = &templateObject.AddComponent<StoredResourceDisplay>();
        SetField(*counterTemplate, "_icon", engine::Ref<Quorvane::UI::Details::ResourceIconImageTier>(icon));
        SetField(*counterTemplate, "_resourcesCountLabel", engine::Ref<engine::Text>(count));
        templateObject.SetActive(false);

        SetField(*column, "_resourceDisplayTemplate", engine::Ref<StoredResourceDisplay>(*counterTemplate));
        SetField(*column, "_contentParent", engine::Ref<engine::VerticalLayoutGroup>(*layout));
        // This order decides the order of the counters made at initialisation, whatever order the
        // counts were set in.
        kinds = {engine::Ref<WorldResourceType>(wood), engine::Ref<WorldResourceType>(stone),
                 engine::Ref<WorldResourceType>(bread), engine::Ref<WorldResourceType>(gold)};
        column->Construct(*storage, kinds);
    }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    // The rect transform is added here, so callers fetch it with GetComponent and do not add a
    // second one.
    engine::GameObject& UiObject(const char* name, engine::GameObject& parent)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    // Sets the kind's count and tells the inventory's listeners, as the inventory does.
    void SetCount(WorldResourceType& kind, int count)
    {
        // Stored before the event is raised, so a listener that asks the inventory finds the same
        // number as the one it was sent.
        storage->counts[&kind] = count;
        storage->StoredResourcesCountChanged().Raise(*storage, kind, count);
    }

    // A null display counts as not shown, so the result of DisplayOf can be passed in directly.
    // The object's own switch is read, without regard to its parents.
    static bool Shown(const StoredResourceDisplay* display) { return display && display->GetGameObject().ActiveSelf(); }

    engine::testing::TestEngine t;
    StubMetaStorage* storage = nullptr;
    // Kinds are told apart by address: the stub's counts are keyed by pointers to these members.
    WorldResourceType wood, stone, bread, gold;
    std::vector<engine::Ref<WorldResourceType>> kinds;
    engine::GameObject* canvasObject = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
    StoredResourcesUI* column = nullptr;
    StoredResourceDisplay* counterTemplate = nullptr;
};

} // namespace QuorvaneTests
