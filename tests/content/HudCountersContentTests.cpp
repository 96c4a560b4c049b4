// The HUD's resource counters and flying icons as their prefabs author them: every kind of the catalogue has an icon
// of its own, a counter shows it with its count over a panel sized to the shown counters, and an icon flown from
// the world lands on its counter in its authored time.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/SpentResources/SpentResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourceBackground.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/economy/WorldJobs/StubMetaStorage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

using Quorvane::UI::SpentResources::SpentResourceDisplay;
using Quorvane::UI::SpentResources::SpentResourcesCanvas;
using Quorvane::UI::StoredResources::StoredResourceDisplay;
using Quorvane::UI::StoredResources::StoredResourcesUI;
using Quorvane::WorldResources::AllGameWorldResources;
using Quorvane::WorldResources::WorldResourceType;

// Two tests over authored HUD content: one walks the resource catalogue on its own, the other
// builds a bare scene in code, hangs both HUD prefabs under one canvas and steps the engine
// through a flight. In the second the order matters: the stock is set first, then the counters'
// column is constructed and initialized, and only then the flights' canvas, which is handed that
// column to find where a counter stands. Stock, counter and icon are matched by the address of the
// catalogue's kind, so a test works with the one catalogue it loaded.
class HudCountersContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(HudCountersContentTest, EveryKindHasAnIconOfItsOwn)
{
    auto catalogue = engine::AssetDatabase::Current().Load<AllGameWorldResources>("economy/AllGameWorldResources");
    // Sprites are told apart by address, so kinds that point to one sprite collapse into one
    // entry: four kinds with one icon shared by two of them give a set of 3 against a count of 4.
    std::set<const engine::Sprite*> icons;
    for (const engine::Ref<WorldResourceType>& kind : catalogue->AllResourcesAsSpan())
    {
        // Fatal, unlike the width check, because the lines after it dereference the icon and its
        // texture.
        ASSERT_NE(kind->Icon(), nullptr) << kind->FancyName();
        ASSERT_NE(kind->Icon()->GetTexture(), nullptr) << kind->FancyName();
        EXPECT_GT(kind->Icon()->GetTexture()->Width(), 1) << kind->FancyName() << " shows a plain square";
        icons.insert(kind->Icon());
    }
    EXPECT_EQ(icons.size(), static_cast<std::size_t>(catalogue->ResourceTypesCount())) << "two kinds share an icon";
}

TEST_F(HudCountersContentTest, APickedItemFliesToItsCounterOverThePanel)
{
    // The scene's builder is empty, so the scene holds just what the test creates below.
    t->Scenes().RegisterScene("Hud", [](engine::Scene&) {});
    t.LoadScene("Hud");
    engine::Scene& scene = *t->Scenes().ActiveScene();
    auto catalogue = engine::AssetDatabase::Current().Load<AllGameWorldResources>("economy/AllGameWorldResources");
    // Any one kind would do; the test takes the one at index 0 and relies on nothing else about
    // it.
    WorldResourceType& wood = *catalogue->GetWorldResourceType(0);
    auto& storage = scene.CreateGameObject("Inventory").AddComponent<QuorvaneTests::StubMetaStorage>();
    // Set before the column is initialized, so the "5" checked below is the stock the counter
    // starts with, not the result of a later change.
    storage.counts[&wood] = 5;
    engine::GameObject& cameraObject = scene.CreateGameObject("MainCamera");
    auto& camera = cameraObject.AddComponent<QuorvaneTests::EngineCameraProvider>();
    camera.camera.Reset(&cameraObject.AddComponent<engine::Camera>());
    auto& characters = scene.CreateGameObject("Characters").AddComponent<Quorvane::Characters::LevelCharacters>();

    engine::GameObject& canvasObject = scene.CreateGameObject("MainCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& counters = engine::Instantiate(
        engine::AssetDatabase::Current().LoadPrefab("UI/StoredResourcesUI"), &canvasObject.GetTransform(), false);
    engine::GameObject& flights = engine::Instantiate(
        engine::AssetDatabase::Current().LoadPrefab("UI/SpentResourcesCanvas"), &canvasObject.GetTransform(), false);
    auto& column = *counters.GetComponent<StoredResourcesUI>();
    column.Construct(storage, catalogue->AllResourcesAsSpan());
    column.Initialize();
    auto& spent = *flights.GetComponent<SpentResourcesCanvas>();
    spent.Construct(characters, camera, canvas, column);
    spent.Initialize();
    // The checks below read the HUD after two frames, not straight after Initialize.
    t.Step(2);

    StoredResourceDisplay* counter = column.DisplayOf(wood);
    ASSERT_NE(counter, nullptr);
    std::vector<engine::Text*> labels;
    counter->GetGameObject().GetComponentsInChildren(labels, false);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->GetText(), "5");
    std::vector<engine::Image*> images;
    counter->GetGameObject().GetComponentsInChildren(images, false);
    // A counter may hold other images besides the icon, so it is enough that one of them shows the
    // kind's sprite.
    EXPECT_NE(std::find_if(images.begin(), images.end(),
                           [&](const engine::Image* image) { return image->GetSprite() == wood.Icon(); }),
              images.end());
    std::vector<Quorvane::UI::StoredResources::StoredResourceBackground*> panels;
    counters.GetComponentsInChildren(panels, false);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FLOAT_EQ(panels.front()->HeightFor(1), 48.0f + 10.0f);
    // The height the panel computes for one counter, 48 + 10 = 58, must also be the height of its
    // laid-out rectangle; the two checks together tie the formula to the layout.
    EXPECT_FLOAT_EQ(panels.front()->GetGameObject().GetComponent<engine::RectTransform>()->GetRect().height, 58.0f);

    // The call returns nothing, so the flying icon is looked up among the canvas's children, where
    // exactly one is expected.
    spent.PlaySpentAnimationToCanvas(engine::Vector3{0.0f, 0.0f, 10.0f}, wood);
    std::vector<SpentResourceDisplay*> flying;
    flights.GetComponentsInChildren(flying, false);
    ASSERT_EQ(flying.size(), 1u);
    SpentResourceDisplay& icon = *flying.front();
    EXPECT_EQ(icon.TargetPosition(), spent.CounterPositionOnCanvas(wood));
    // The two waits add up to 0.55 s and then 0.65 s, so the landing is caught between them: still
    // flying before 0.6 s, switched off after it.
    t.StepSeconds(0.55f);
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    t.StepSeconds(0.1f);
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "landed after its 0.6 s";
    // The icon is switched off by now but keeps its last position, which shows that it ended on
    // the counter and was not just hidden on the way.
    EXPECT_NEAR(icon.AnchoredPosition().x, icon.TargetPosition().x, 0.01f);
    EXPECT_NEAR(icon.AnchoredPosition().y, icon.TargetPosition().y, 0.01f);
    ExpectQuiet("the HUD's counters and flights");
}

} // namespace
