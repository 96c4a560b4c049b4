// Every scene, prefab and data asset in content/ loads and runs for a few frames without an error or a
// warning, so that broken content never lands.

#include "ContentFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"

#include <gtest/gtest.h>
#include <map>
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
        // The boot scene sets the run's project services up, so it only runs first, and the main city needs all of
        // them: TheBootSceneLandsInTheMainCity runs both. The squad sandbox needs them as well; its own tests run
        // it over a fresh engine.
        if (listed->name == "Boot" || listed->name == "MainCity" || listed->name == "SquadSandbox")
            continue;
        engine.LoadScene(listed->name);
        engine.Step(kFrames);
        ExpectQuiet(file);
    }
}

TEST_F(ContentTest, TheBootSceneLandsInTheMainCity)
{
    engine.LoadScene("Boot");
    for (int frame = 0; frame < 1200 && engine->Scenes().ActiveSceneName() == "Boot"; ++frame)
        engine.Step(1);
    engine.Step(kFrames);
    // Over an empty store the first scene is the intro, which the main city stands in for until it exists.
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "MainCity");
    // Through the scene changer, which changes scenes behind its fade.
    auto* changer = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->CurrentScene(), nullptr);
    EXPECT_EQ(changer->CurrentScene()->SceneName(), "MainCity");
    EXPECT_FALSE(changer->IsLoadingScene());
    ExpectQuiet("scenes/Boot.json");
}

TEST_F(ContentTest, TheFirstSceneStarts)
{
    ASSERT_FALSE(engine->Project().FirstScene().empty());
    engine.LoadScene(engine->Project().FirstScene());
    engine.Step(kFrames);
    ExpectQuiet(engine->Project().FirstScene());
}

TEST_F(ContentTest, EveryPrefabInstantiatesAndRuns)
{
    engine.LoadScene(engine->Project().FirstScene());
    for (const std::string& file : AssetDatabase::Current().ListFiles("prefabs"))
    {
        GameObject& prefab = AssetDatabase::Current().LoadPrefab(PathBelow(file, "prefabs"));
        Instantiate(prefab);
        engine.Step(kFrames);
        ExpectQuiet(file);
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
