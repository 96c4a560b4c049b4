// Every scene, prefab and data asset in content/ loads and runs for a few frames without an error or a
// warning, so that broken content never lands.

#include "ContentFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>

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

} // namespace
