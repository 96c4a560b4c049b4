// Every scene, prefab and data asset in content/ loads and runs for a few frames without an error or a
// warning, so that broken content never lands.

#include "ContentFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

constexpr int kFrames = 10;

class ContentTest : public QuorvaneTests::ContentFixture
{
protected:
    // "prefabs/a/B.json" -> "a/B"
    static std::string PathBelow(const std::string& file, std::string_view folder)
    {
        return file.substr(folder.size() + 1, file.size() - folder.size() - 1 - 5);
    }

    TestEngine& engine = t;
};

TEST_F(ContentTest, EverySceneFileIsInTheProjectAndRuns)
{
    const auto files = AssetDatabase::Current().ListFiles("scenes");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        const SceneSettings* listed = nullptr;
        for (const SceneSettings& s : engine->Project().Scenes())
            if (s.file == file)
                listed = &s;
        ASSERT_NE(listed, nullptr) << file << " is not listed in project.json";
        engine.LoadScene(listed->name);
        engine.Step(kFrames);
        ExpectQuiet(file);
    }
}

// How a scene file starts: the type of its project locator's object (or the prefab it places), its level binders'
// types and its bootstrappers' types, in their orders.
struct SceneStart
{
    std::string projectLocator;
    std::vector<std::string> levelBinders;
    std::vector<std::string> bootstrappers;
};

SceneStart StartOf(const std::string& file)
{
    std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/" + file);
    const nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    std::map<std::string, std::string> typeOf; // id -> component type, or "prefab:" + path for an instance
    std::map<std::string, nlohmann::json> fieldsOf;
    nlohmann::json starter = nlohmann::json::object();
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object)
    {
        if (object.contains("prefab") && object.contains("id"))
            typeOf[object.at("id")] = "prefab:" + object.at("prefab").value("prefab", "");
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        {
            if (component.contains("id"))
            {
                typeOf[component.at("id")] = component.at("type");
                fieldsOf[component.at("id")] = component.value("fields", nlohmann::json::object());
            }
            if (component.at("type") == "SceneStarter")
                starter = component.value("fields", nlohmann::json::object());
        }
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
            walk(child);
    };
    for (const nlohmann::json& object : scene.at("objects"))
        walk(object);
    SceneStart start;
    auto refOf = [](const nlohmann::json& value) { return value.is_object() ? value.value("ref", "") : ""; };
    start.projectLocator = typeOf[refOf(starter.value("_projectServices", nlohmann::json()))];
    const std::string levelLocator = refOf(starter.value("_levelServices", nlohmann::json()));
    if (const auto it = fieldsOf.find(levelLocator); it != fieldsOf.end())
        for (const nlohmann::json& binder : it->second.value("_serviceBinders", nlohmann::json::array()))
            start.levelBinders.push_back(typeOf[refOf(binder)]);
    for (const nlohmann::json& step : starter.value("_bootsprappers", nlohmann::json::array()))
        start.bootstrappers.push_back(typeOf[refOf(step)]);
    return start;
}

TEST_F(ContentTest, EveryGameplaySceneStartsThroughTheGamesBindersAndTheDefaultBootstrapFirst)
{
    for (const SceneSettings& settings : engine->Project().Scenes())
    {
        SCOPED_TRACE(settings.file);
        const SceneStart start = StartOf(settings.file);
        EXPECT_EQ(start.projectLocator, "prefab:Boot/ProjectServices") << "the game's one project locator";
        if (settings.name == "Boot")
            continue;
        ASSERT_FALSE(start.levelBinders.empty());
        EXPECT_EQ(start.levelBinders.front(), "DefaultSceneLevelBinder");
        ASSERT_FALSE(start.bootstrappers.empty());
        EXPECT_EQ(start.bootstrappers.front(), "DefaultSceneBootstrap");
        // A scene that binds the combat services starts its combat right after the default bootstrap.
        const bool fights = std::find(start.levelBinders.begin(), start.levelBinders.end(), "CombatServicesBinder") !=
                            start.levelBinders.end();
        if (fights)
        {
            ASSERT_GE(start.bootstrappers.size(), 2u);
            EXPECT_EQ(start.bootstrappers[1], "CombatSceneBootstrap");
        }
    }
}

// Where the boot scene lands over a store: the intro until the main city's opening has been played through.
struct BootLanding
{
    const char* store;
    bool introFinished;
    const char* scene;
};

class BootLandingTest : public ContentTest, public ::testing::WithParamInterface<BootLanding>
{
};

TEST_P(BootLandingTest, TheBootSceneLandsThroughTheSceneChanger)
{
    if (GetParam().introFinished)
        PlayerPrefs::SetString("GLOBAL_BOOL_DATA", R"({"_items":[{"Key":"intro_finished","Value":true}]})");
    engine.LoadScene("Boot");
    for (int frame = 0; frame < 1200 && engine->Scenes().ActiveSceneName() == "Boot"; ++frame)
        engine.Step(1);
    engine.Step(kFrames);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), GetParam().scene);
    // Through the scene changer, which changes scenes behind its fade.
    auto* changer = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->CurrentScene(), nullptr);
    EXPECT_EQ(changer->CurrentScene()->SceneName(), GetParam().scene);
    EXPECT_FALSE(changer->IsLoadingScene());
    ExpectQuiet("scenes/Boot.json");
}

INSTANTIATE_TEST_SUITE_P(Stores, BootLandingTest,
                         ::testing::Values(BootLanding{"Empty", false, "Intro"},
                                           BootLanding{"IntroFinished", true, "MainCity"}),
                         [](const ::testing::TestParamInfo<BootLanding>& info) { return info.param.store; });

TEST_F(ContentTest, TheFirstSceneStarts)
{
    ASSERT_FALSE(engine->Project().FirstScene().empty());
    engine.LoadScene(engine->Project().FirstScene());
    engine.Step(kFrames);
    ExpectQuiet(engine->Project().FirstScene());
}

TEST_F(ContentTest, EveryPrefabInstantiatesAndRuns)
{
    // The main city has what a prefab may look for: ground with navigation, the level's services, a canvas.
    engine.LoadScene("MainCity");
    for (const std::string& file : AssetDatabase::Current().ListFiles("prefabs"))
    {
        GameObject& prefab = AssetDatabase::Current().LoadPrefab(PathBelow(file, "prefabs"));
        // Each prefab runs on its own: one prefab's hero must not walk into another's chest or zone.
        engine::Ref<GameObject> instance(&Instantiate(prefab));
        engine.Step(kFrames);
        ExpectQuiet(file);
        if (instance)
        {
            // A frame for the destruction, one for the navigation to rebuild where the prefab's sources were.
            Object::Destroy(*instance);
            engine.Step(2);
            ExpectQuiet(file);
        }
    }
}

TEST_F(ContentTest, EveryAssetLoads)
{
    for (const std::string& file : AssetDatabase::Current().ListFiles("assets"))
    {
        AssetDatabase::Current().LoadAsset(PathBelow(file, "assets"));
        ExpectQuiet(file);
    }
}

// Each name that more than one of `owners` carries, with who carries it ("wood: Wood Log").
std::vector<std::string> SharedNames(const std::vector<std::pair<std::string, std::string>>& owners)
{
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& [name, owner] : owners)
        byName[name].push_back(owner);
    std::vector<std::string> shared;
    for (const auto& [name, carriers] : byName)
        if (carriers.size() > 1)
        {
            std::string line = name + ":";
            for (const std::string& carrier : carriers)
                line += " " + carrier;
            shared.push_back(line);
        }
    return shared;
}

TEST_F(ContentTest, ResourceKindsHaveUniqueSaveNames)
{
    // Kinds that shared a short name would share their inventory counts and every other save key.
    auto catalogue =
        AssetDatabase::Current().Load<Quorvane::WorldResources::AllGameWorldResources>("economy/AllGameWorldResources");
    ASSERT_GT(catalogue->ResourceTypesCount(), 0);
    std::vector<std::pair<std::string, std::string>> owners;
    for (const auto& kind : catalogue->AllResourcesAsSpan())
    {
        ASSERT_NE(kind.Get(), nullptr);
        EXPECT_FALSE(kind->ShortNameForSaving().empty()) << kind->Path();
        EXPECT_NE(kind->ResourceTemplate(), nullptr) << kind->Path() << " has no item template";
        owners.emplace_back(kind->ShortNameForSaving(), kind->Path());
    }
    EXPECT_EQ(SharedNames(owners), std::vector<std::string>{});
    ExpectQuiet("economy/AllGameWorldResources");
}

TEST_F(ContentTest, ScenesHaveUniqueSaveNames)
{
    // Scenes that shared a short name would share their save scope; only the empty name (scenes that keep their
    // data in the one shared scope) may repeat.
    auto scenes = AssetDatabase::Current().Load<Quorvane::Core::AllGameScenesDataContainer>("scenes/AllGameScenes");
    ASSERT_FALSE(scenes->AllGameScenes().empty());
    std::vector<std::pair<std::string, std::string>> owners;
    for (const auto& scene : scenes->AllGameScenes())
    {
        ASSERT_NE(scene.Get(), nullptr);
        if (!scene->ShortNameForSaving().empty())
            owners.emplace_back(scene->ShortNameForSaving(), scene->Path());
    }
    EXPECT_EQ(SharedNames(owners), std::vector<std::string>{});
}

TEST(ContentSharedNames, NamesTheCarriersOfEachRepeatedName)
{
    EXPECT_EQ(SharedNames({{"wood", "Wood"}, {"stone", "Stone"}, {"wood", "Log"}}),
              std::vector<std::string>{"wood: Wood Log"});
    EXPECT_EQ(SharedNames({{"wood", "Wood"}, {"stone", "Stone"}}), std::vector<std::string>{});
}

} // namespace
