/*
 * Loads assets, prefabs and scenes from a fixture content folder and checks what the asset
 * database hands back, what it refuses and how it words the refusal. The fixture mounts the folder
 * on a fresh engine for each test, and the tests then reach the database through Current() or
 * through a particular engine. Failing loads go through one helper that turns the thrown
 * ContentError into a value, so that its file, object, field and problem can be checked apart. The
 * last test needs no engine, since it checks path strings alone.
 */
#include "engine/serialize/AssetDatabase.h"

#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace SerializeTests
{
namespace
{

using engine::testing::TestEngine;

class AssetDatabaseTest : public ::testing::Test
{
protected:
    AssetDatabaseTest()
    {
        // The fixture's assets and scenes name these types, so they are registered before anything
        // is loaded.
        RegisterTestTypes(engine.GetEngine());
        engine.MountContent(FixtureContent);
    }

    // Runs the load and returns the ContentError it throws, after checking that the same text was
    // logged as an error. When nothing is thrown the test is marked failed but goes on with an
    // error of empty strings. Another kind of exception passes through to gtest.
    ContentError Failing(const std::function<void()>& load)
    {
        try
        {
            load();
        }
        catch (const ContentError& e)
        {
            EXPECT_TRUE(engine.HasLog(LogLevel::Error, e.what()));
            return e;
        }
        ADD_FAILURE() << "no ContentError";
        return ContentError("", "", "", "");
    }

    TestEngine engine;
};

TEST_F(AssetDatabaseTest, LoadsAnAssetOnceAndSharesIt)
{
    Ref<TestItem> sword = AssetDatabase::Current().Load<TestItem>("items/Sword");
    ASSERT_TRUE(sword);
    // The pointers are compared, so a second, equal copy would fail here.
    EXPECT_EQ(sword.Get(), AssetDatabase::Current().Load<TestItem>("items/Sword").Get());
    EXPECT_EQ(sword->Name(), "Sword");
    EXPECT_EQ(sword->Path(), "items/Sword");
    EXPECT_EQ(sword->_damage, 12);
    EXPECT_EQ(sword->_prefab.Get(), &AssetDatabase::Current().LoadPrefab("Crate"));
}

TEST_F(AssetDatabaseTest, AssetsMayReferToEachOther)
{
    Ref<TestItem> sword = AssetDatabase::Current().Load<TestItem>("items/Sword");
    ASSERT_TRUE(sword->_next);
    EXPECT_EQ(sword->_next->Name(), "Shield");
    // Sword names Shield and Shield names Sword. The cycle has to close on the object already
    // being loaded; starting a new load for each reference would never end.
    EXPECT_EQ(sword->_next->_next.Get(), sword.Get());
}

TEST_F(AssetDatabaseTest, ProblemsNameTheAssetFile)
{
    ContentError wrongType = Failing([] { AssetDatabase::Current().Load<OtherAsset>("items/Sword"); });
    EXPECT_EQ(wrongType.File(), "assets/items/Sword.json");
    EXPECT_NE(wrongType.Problem().find("is a SerializeTests::TestItem, not a SerializeTests::OtherAsset"),
              std::string::npos);

    ContentError badField = Failing([] { AssetDatabase::Current().LoadAsset("BadField"); });
    EXPECT_EQ(badField.File(), "assets/BadField.json");
    // For an asset, the object path is the asset's path, and the field stands without a type name
    // in front, unlike a component's field.
    EXPECT_EQ(badField.ObjectPath(), "BadField");
    EXPECT_EQ(badField.Field(), "_damage");

    ContentError missing = Failing([] { AssetDatabase::Current().LoadAsset("items/Axe"); });
    EXPECT_EQ(missing.File(), "assets/items/Axe.json");
    EXPECT_NE(missing.Problem().find("can't be read"), std::string::npos);

    ContentError outside = Failing([] { AssetDatabase::Current().LoadAsset("../scenes/Level"); });
    EXPECT_NE(outside.Problem().find("must be relative"), std::string::npos);
}

TEST_F(AssetDatabaseTest, AssetsGoWithTheirEngine)
{
    Ref<TestItem> kept;
    {
        // The newest engine is the current one while it lives, so Current() below is the database
        // of `other`.
        TestEngine other;
        RegisterTestTypes(other.GetEngine());
        other.MountContent(FixtureContent);
        kept = AssetDatabase::Current().Load<TestItem>("items/Shield");
        ASSERT_TRUE(kept);
    }
    // The Ref outlives the engine that loaded the asset and must then test as empty rather than
    // keep a stale pointer.
    EXPECT_FALSE(kept);
}

TEST_F(AssetDatabaseTest, MountingRegistersTheProjectScenesInOrder)
{
    EXPECT_EQ(engine->Scenes().SceneNames(), (std::vector<std::string>{"Level", "Empty"}));
    EXPECT_EQ(engine->Project().FirstScene(), "Level");
    engine.LoadScene("Level");
    Scene* scene = engine->Scenes().ActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->BuildIndex(), 0);
    ASSERT_NE(scene->FindRoot("Hero"), nullptr);
    EXPECT_EQ(scene->FindRoot("Hero")->GetComponent<Greeter>()->Greet(), "hi");
    // A few frames let the scene's components run, so errors they log after loading are counted
    // too.
    engine.Step(3);
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << engine.DumpLogs();
}

// A content scene, and an asset with the assets it names, are read from the content of the engine that loads
// them, whichever engine is current.
TEST_F(AssetDatabaseTest, ContentIsReadFromTheContentOfItsOwnEngine)
{
    TestEngine inner; // current while it lives, with no content of its own
    // Asked of the outer engine by name, since Current() would give the database of `inner`.
    Ref<TestItem> sword = engine->Module<AssetDatabase>().Load<TestItem>("items/Sword");
    ASSERT_TRUE(sword);
    ASSERT_TRUE(sword->_next);
    EXPECT_EQ(sword->_next->Name(), "Shield");
    engine.LoadScene("Level");
    ASSERT_NE(engine->Scenes().ActiveScene(), nullptr);
    ASSERT_NE(engine->Scenes().ActiveScene()->FindRoot("Hero"), nullptr);
    EXPECT_EQ(engine->Scenes().ActiveScene()->FindRoot("Hero")->GetComponent<Greeter>()->Greet(), "hi");
    EXPECT_EQ(inner.CountLogs(LogLevel::Error), 0) << inner.DumpLogs();
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << engine.DumpLogs();
}

TEST_F(AssetDatabaseTest, ContentScenesLoadAsynchronously)
{
    engine.LoadScene("Empty");
    auto operation = engine->Scenes().LoadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    // Bounded, so a load that never finishes fails the assertion below instead of hanging the
    // test.
    for (int i = 0; i < 10 && !operation->IsDone(); ++i)
        engine.Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Level");
    EXPECT_NE(engine->Scenes().FindObjectOfType<AllKinds>(), nullptr);
}

TEST_F(AssetDatabaseTest, ListsContentFiles)
{
    EXPECT_EQ(AssetDatabase::Current().ListFiles("prefabs"),
              (std::vector<std::string>{"prefabs/Broken.json", "prefabs/Crate.json", "prefabs/Loop.json"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(AssetDatabase::Current().ListFiles("nothing-here").empty());
}

TEST(AssetDatabasePaths, StayInsideTheContentFolder)
{
    for (const char* good : {"a", "items/Sword", "a.b/c"})
        EXPECT_TRUE(AssetDatabase::IsContentPath(good)) << good;
    // Refused are empty, absolute and backslashed paths, and those with an empty, "." or ".."
    // segment. A dot within a name, as in "a.b/c", is fine.
    for (const char* bad : {"", "/abs", "../up", "a/../b", "a//b", "a/", "./a", "a\\b"})
        EXPECT_FALSE(AssetDatabase::IsContentPath(bad)) << bad;
}

} // namespace
} // namespace SerializeTests
