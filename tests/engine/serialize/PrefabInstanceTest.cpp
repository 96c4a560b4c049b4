/*
 * Checks what happens when a scene or a prefab contains an instance of another prefab. Scene texts
 * are read into a scene, and the tests then follow the copies: their names, places, overridden
 * fields and references, and whether the loaded prefab stayed as it was. Faulty instances must
 * fail with a ContentError that names file, object and field, and must leave the scene empty. The
 * last fixture writes its own content folder, because it needs prefabs that lead back to
 * themselves.
 */
#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace SerializeTests
{
namespace
{

using engine::testing::TestEngine;

// Holds a running engine with the test component types registered, the fixture content mounted and
// the scene "Empty" loaded, so a test can start directly with its own scene text.
class PrefabInstanceTest : public ::testing::Test
{
protected:
    PrefabInstanceTest()
    {
        RegisterTestTypes(engine.GetEngine());
        engine.MountContent(FixtureContent);
        engine.LoadScene("Empty");
    }

    // Reads a scene text into a fresh scene, as loading it would; the error it fails with, if any, is returned.
    std::optional<ContentError> Read(const std::string& json, engine::Scene& scene)
    {
        // The catch sits between BeginBuild and EndBuild, so the build is also closed when the
        // reader throws a ContentError. The tests go on using the scene and the engine after such
        // a failure.
        engine->BeginBuild();
        std::optional<ContentError> error;
        try
        {
            SceneReader::ReadScene(json, "scenes/Town.json", scene);
        }
        catch (const ContentError& e)
        {
            // The error is copied because the caught exception does not outlive its handler.
            error = e;
        }
        engine->EndBuild();
        return error;
    }

    TestEngine engine;
};

// Market holds a named instance with overrides, a second instance has no name and is inactive, and
// Watcher refers back to the first by its id. The override of _spawn names "watcher" before that
// object appears in the text, so the reference cannot be bound until the later object has been
// read.
constexpr const char* Town = R"({"objects": [
    {"name": "Market", "children": [
        {"name": "Left", "id": "left", "prefab": {"prefab": "Crate"}, "transform": {"position": [3, 0, 0]},
         "overrides": [
            {"component": "Greeter", "field": "_greeting", "value": "left crate"},
            {"object": "Lid", "component": "Greeter", "field": "_greeting", "value": "left lid"},
            {"component": "Linker", "field": "_spawn", "value": {"ref": "watcher"}}]}]},
    {"prefab": {"prefab": "Crate"}, "active": false},
    {"name": "Watcher", "id": "watcher", "components": [
        {"type": "Linker", "fields": {"_lid": {"ref": "left"}, "_greeter": {"ref": "left"}}}]}]})";

TEST_F(PrefabInstanceTest, AnInstanceIsACopyWithItsOwnNamePlaceAndOverriddenFields)
{
    // The counter is static and shared by every Linker in the process, so it is reset before the
    // scene is loaded.
    Linker::totalAwakes = 0;
    // Although the fixture has a member called engine, engine::Scene still means the namespace: a
    // name in front of :: is looked up only among namespaces, types and templates.
    engine::Scene& scene = engine.LoadSceneFromJson(Town, "Town", "scenes/Town.json");
    engine.Step();

    GameObject* market = scene.FindRoot("Market");
    ASSERT_NE(market, nullptr);
    ASSERT_EQ(market->GetTransform().ChildCount(), 1) << "no holder is left behind";
    GameObject& left = market->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(left.Name(), "Left");
    EXPECT_EQ(left.GetScene(), &scene);
    EXPECT_EQ(left.GetTransform().LocalPosition(), Vector3(3, 0, 0));
    // An override without "object" applies to the instance's root; the one with "object": "Lid"
    // applies to the child checked next.
    EXPECT_EQ(left.GetComponent<Greeter>()->Greet(), "left crate");
    GameObject& lid = left.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(lid.GetComponent<Greeter>()->Greet(), "left lid");
    EXPECT_EQ(lid.GetTransform().LocalPosition(), Vector3(0, 1, 0)) << "the prefab's own values stay";

    // References inside the copy point into it; the scene's references reach the copy by its id.
    auto* linker = left.GetComponent<Linker>();
    EXPECT_EQ(linker->_lid.Get(), &lid);
    EXPECT_EQ(linker->_self.Get(), linker);
    GameObject* watcher = scene.FindRoot("Watcher");
    ASSERT_NE(watcher, nullptr);
    // An override's value may be a reference, and it reaches an object of the scene outside the
    // copy.
    EXPECT_EQ(linker->_spawn.Get(), watcher);
    EXPECT_EQ(watcher->GetComponent<Linker>()->_lid.Get(), &left);
    // Both of the watcher's references use the same id, "left". One field receives the object
    // itself and the other its Greeter component.
    EXPECT_EQ(watcher->GetComponent<Linker>()->_greeter.Get(), left.GetComponent<Greeter>());

    // Unnamed, it takes the prefab's name; inactive, it sleeps.
    GameObject* plain = scene.FindRoot("Crate");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_EQ(plain->GetComponent<Greeter>()->Greet(), "crate");
    // Copying, overriding and binding references must not wake the component a second time.
    EXPECT_EQ(linker->_awakes, 1);
    // There are three Linkers in the scene, but the one on the inactive crate does not wake.
    EXPECT_EQ(Linker::totalAwakes, 2) << "the left copy and the watcher";

    // The template is untouched.
    GameObject& crate = AssetDatabase::Current().LoadPrefab("Crate");
    // Had the overrides been written to the shared prefab, "left crate" and "left lid" would turn
    // up here and in later instances.
    EXPECT_EQ(crate.GetComponent<Greeter>()->Greet(), "crate");
    EXPECT_EQ(crate.GetTransform().GetChild(0)->GetGameObject().GetComponent<Greeter>()->Greet(), "lid");
}

// One faulty object in JSON, with the exact parts of the error it has to cause.
struct BadInstance
{
    const char* object;
    // The path leads to the object at fault, which may lie inside the instance: "Box/Lid" for a
    // bad field on the lid.
    std::string objectPath;
    // Either a place in the JSON, such as overrides[0].object, or, once the override has found its
    // component, that component and its field, such as Greeter._greting.
    std::string field;
    std::string problem;
};

// Joins the engine fixture with GoogleTest's parameter interface, which TEST_P needs for GetParam.
class BadInstanceTest : public PrefabInstanceTest, public ::testing::WithParamInterface<BadInstance>
{
};

TEST_P(BadInstanceTest, FailsNamingTheFileObjectAndFieldAndLeavesNothing)
{
    const BadInstance& row = GetParam();
    engine::Scene scene(engine.GetEngine(), "Town");
    // The valid object "Keep" comes first, so something has been read before the faulty one fails.
    // Without it, an empty scene at the end would prove little.
    const std::string json = std::string(R"({"objects": [{"name": "Keep"}, )") + row.object + "]}";
    std::optional<ContentError> error = Read(json, scene);
    // This must be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->File(), "scenes/Town.json");
    EXPECT_EQ(error->ObjectPath(), row.objectPath);
    EXPECT_EQ(error->Field(), row.field);
    EXPECT_EQ(error->Problem(), row.problem);
    EXPECT_EQ(scene.RootCount(), 0) << "what was built of the file is gone";
}

// The first rows fail at the prefab reference itself, the next at a member an instance may not
// have, even as an empty list, and the rest at one part of an override. Messages are compared in
// full, so a new permitted member or a reworded text has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInstanceTest,
    ::testing::Values(BadInstance{R"({"name": "Box", "prefab": {"prefab": "Nope"}})", "Box", "prefab",
                                  "no prefab 'Nope' (prefabs/Nope.json not found)"},
                      BadInstance{R"({"name": "Box", "prefab": "Crate"})", "Box", "prefab",
                                  R"(expected {"prefab": "path"}, got a string)"},
                      BadInstance{R"({"name": "Box", "prefab": {"prefab": "../Crate"}})", "Box", "prefab",
                                  "the prefab path '../Crate' must be relative, without '..'"},
                      BadInstance{
                          R"({"name": "Box", "prefab": {"prefab": "Crate"}, "components": []})", "Box", "components",
                          "unknown member of a prefab instance (members: name, id, active, layer, tag, transform, "
                          "prefab, overrides; components and children come from the prefab)"},
                      BadInstance{R"({"name": "Box", "prefab": {"prefab": "Crate"},
                        "overrides": [{"component": "AllKinds", "field": "_x", "value": 1}]})",
                                  "Box", "overrides[0].component", "'Box' has no component 'AllKinds'"},
                      BadInstance{R"({"name": "Box", "prefab": {"prefab": "Crate"},
                        "overrides": [{"object": "Nope", "component": "Greeter", "field": "_greeting", "value": ""}]})",
                                  "Box", "overrides[0].object", "the instance has no object 'Nope'"},
                      BadInstance{R"({"name": "Box", "prefab": {"prefab": "Crate"},
                        "overrides": [{"component": "Greeter", "field": "_greeting"}]})",
                                  "Box", "overrides[0].value", "an override needs the value it sets"},
                      BadInstance{R"({"name": "Box", "prefab": {"prefab": "Crate"},
                        "overrides": [{"object": "Lid", "component": "Greeter", "field": "_greting", "value": ""}]})",
                                  "Box/Lid", "Greeter._greting", "unknown field (fields: _greeting)"}));

// A content folder of its own, written for the test: prefabs that instance themselves and one that nests another.
class PrefabLoopTest : public ::testing::Test
{
protected:
    // The members are initialized before this body runs, so _root is ready for Write. The files
    // are written before the folder is mounted. Self forms a loop of one step, and Ping and Pong
    // one of two, which a check against the direct parent alone would miss.
    PrefabLoopTest()
    {
        Write("project.json", R"({"scenes": [], "layers": ["Default"], "tags": ["Untagged"]})");
        Write("prefabs/Self.json", R"({"name": "Self", "children": [{"prefab": {"prefab": "Self"}}]})");
        Write("prefabs/Ping.json", R"({"name": "Ping", "children": [{"prefab": {"prefab": "Pong"}}]})");
        Write("prefabs/Pong.json", R"({"name": "Pong", "children": [{"prefab": {"prefab": "Ping"}}]})");
        Write("prefabs/Lamp.json", R"({"name": "Lamp", "components": [{"type": "Greeter"}]})");
        Write("prefabs/Street.json", R"({"name": "Street", "children": [
            {"name": "North", "prefab": {"prefab": "Lamp"},
             "overrides": [{"component": "Greeter", "field": "_greeting", "value": "north"}]}]})");
        RegisterTestTypes(engine.GetEngine());
        engine.MountContent(_root.string());
    }
    // GoogleTest destroys the fixture after each test, including one that failed an assertion, so
    // the folder is removed then as well.
    ~PrefabLoopTest() override { std::filesystem::remove_all(_root); }

    // Creates the parent folders as needed, the first call also making _root. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk when Write
    // returns.
    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    // current_test_info is null outside a running test, but a fixture is constructed while its
    // test is current.
    std::filesystem::path _root =
        std::filesystem::temp_directory_path() /
        ("quorvane-prefab-loop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestEngine engine;
};

TEST_F(PrefabLoopTest, APrefabThatInstancesItselfFailsInsteadOfReadingForever)
{
    for (const char* prefab : {"Self", "Ping"})
    {
        try
        {
            AssetDatabase::Current().LoadPrefab(prefab);
            // Reached only if the load returns normally; FAIL then also leaves the test.
            FAIL() << prefab << ": no error";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.Field(), "prefab");
            // Only the decisive words are compared, so the same check serves both the short loop
            // and the longer one.
            EXPECT_NE(e.Problem().find("instances itself"), std::string::npos) << e.what();
        }
    }
    // Loading a sound prefab after two failures shows that the loop check does not stay tripped.
    EXPECT_EQ(std::string(AssetDatabase::Current().LoadPrefab("Street").Name()), "Street") << "others still load";
}

TEST_F(PrefabLoopTest, APrefabMayInstanceAnother)
{
    GameObject& street = AssetDatabase::Current().LoadPrefab("Street");
    ASSERT_EQ(street.GetTransform().ChildCount(), 1);
    GameObject& north = street.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(north.Name(), "North");
    // The override is stored in the Street prefab, so it already applies when that prefab is
    // loaded, without any scene.
    EXPECT_EQ(north.GetComponent<Greeter>()->Greet(), "north");
    // Lamp sets no greeting and keeps the component's own "hello", which shows that Street's
    // override changed a copy.
    EXPECT_EQ(AssetDatabase::Current().LoadPrefab("Lamp").GetComponent<Greeter>()->Greet(), "hello");
}

} // namespace
} // namespace SerializeTests
