/*
 * Checks prefab variants: prefab files whose "base" names another prefab, to which they add
 * objects and components or whose fields they override. The fixture writes a content folder below
 * the system's temporary directory, and Mount adds a test's own files before the engine reads the
 * folder, so it has to run before the first load. One table compares each loaded variant with the
 * same tree written out in full, as text. A second table loads faulty files and matches the parts
 * of the error and the log. The last test uses a variant from a scene, both as an instance and as
 * a field's value.
 */
#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/testing/ObjectTreeText.h"
#include "engine/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace SerializeTests
{
namespace
{

using engine::testing::ObjectTreeText;
using engine::testing::TestEngine;

// The base of every case: references across its tree, a struct, a list and a nested child.
constexpr const char* Cart = R"({"name": "Cart", "id": "cart", "layer": "Default", "components": [
    {"type": "Greeter", "fields": {"_greeting": "cart"}},
    {"type": "AllKinds", "id": "kinds", "fields": {
        "_numbers": [4, 5], "_inner": {"_count": 2, "_label": "axle"}, "_object": {"ref": "wheel"},
        "_self": {"ref": "kinds"}}}],
  "children": [{"name": "Body", "children": [
      {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "Greeter", "fields": {"_greeting": "wheel"}}]}]}]})";

// A content folder written for the test: the base, the case's files and the hand-written copies.
class PrefabVariantTest : public ::testing::Test
{
protected:
    // Writes the files that the cases share but doesn't mount yet, because a case still has to add
    // its own. The layer "Water" and the tag "Cart" are declared here for the variant that sets
    // them on its root.
    PrefabVariantTest()
    {
        Write("project.json", R"({"scenes": [], "layers": ["Default", "Water"], "tags": ["Untagged", "Cart"]})");
        Write("prefabs/Cart.json", Cart);
        RegisterTestTypes(engine.GetEngine());
    }
    // The body runs before the members are destroyed, so the folder is removed while the engine
    // still exists. It also runs after a failed assertion, which only ends the test body.
    ~PrefabVariantTest() override { std::filesystem::remove_all(_root); }

    // Makes the missing parent folders and replaces a file that is already there, so a case could
    // supply its own version of a shared file.
    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the engine reads it.
        std::ofstream(file) << text;
    }

    // The keys are paths relative to the content root, with folder and extension, such as
    // "prefabs/Wagon.json". All files are written before the folder is mounted.
    void Mount(const std::map<std::string, std::string>& files)
    {
        for (const auto& [path, text] : files)
            Write(path, text);
        engine.MountContent(_root.string());
    }

    // The test's name keeps the folders of this file's tests apart. For a parameterised test that
    // name holds a slash, as in "LoadsAsTheCopyWrittenOutInFull/AddedChildren", so the folder lies
    // one level deeper; create_directories in Write makes both levels.
    std::filesystem::path _root =
        std::filesystem::temp_directory_path() /
        ("quorvane-prefab-variant-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestEngine engine;
};

// One row of the table of good variants: the files to write, the prefab to load from them and the
// full tree that it must equal.
struct SameAsCopy
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    // The variants (and any in-between variant) below content/prefabs, by prefab path.
    std::map<std::string, std::string> variants;
    // The path given to LoadPrefab. With a chain of variants it is the outermost one: "Coach",
    // whose base is "Wagon", whose base is "Cart".
    std::string loaded;
    // The same tree written out in full.
    std::string copy;
    // GoogleTest finds this function by argument-dependent lookup when it prints a parameter. It
    // prints just the name, which keeps the long JSON texts out of the test output.
    friend void PrintTo(const SameAsCopy& row, std::ostream* out) { *out << row.name; }
};

// Joins the fixture's folder and engine with GetParam, so a test body can mount the files of its
// own row.
class VariantSameAsCopyTest : public PrefabVariantTest, public ::testing::WithParamInterface<SameAsCopy>
{
};

// Loads the variant and the written-out copy in one engine and compares their texts, so the copy
// goes through the same loader and needs no hand-made expected dump.
TEST_P(VariantSameAsCopyTest, LoadsAsTheCopyWrittenOutInFull)
{
    const SameAsCopy& row = GetParam();
    // A row names prefabs without folder or extension: "Wagon" becomes "prefabs/Wagon.json". The
    // name "Copy" is taken by the written-out tree, so a row's variant can't use it.
    std::map<std::string, std::string> files{{"prefabs/Copy.json", row.copy}};
    for (const auto& [path, text] : row.variants)
        files["prefabs/" + path + ".json"] = text;
    Mount(files);

    AssetDatabase& database = AssetDatabase::Current();
    // The base's text is taken before the variant is loaded and compared again afterwards. A
    // loader that applied the variant's changes to the base's own template would pass the
    // comparison with the copy but fail that one.
    const std::string cartBefore = ObjectTreeText::Of(database.LoadPrefab("Cart"));
    const GameObject& variant = database.LoadPrefab(row.loaded);
    EXPECT_EQ(ObjectTreeText::Of(variant), ObjectTreeText::Of(database.LoadPrefab("Copy")));
    EXPECT_EQ(ObjectTreeText::Of(database.LoadPrefab("Cart")), cartBefore) << "the base stays as it was";
    // The log is checked too, because a load that reports an error and still returns a tree would
    // otherwise pass.
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << engine.DumpLogs();
}

// The copies spell out the merge rules. Added components and children follow those of the base.
// The root keeps the id "cart", and the variant's own id "wagon" reaches the same object. A struct
// override changes just the members it names: {"_count": 3} over count 2 and label "axle" gives 3
// and "axle". A list override replaces the whole list, so [7] over [4, 5] gives [7]. In a chain
// the nearer base applies first: Coach sets the label "gilt" but still has Wagon's numbers [1] and
// greeting "wagon".
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantSameAsCopyTest,
    ::testing::Values(
        SameAsCopy{"AddedComponentAndRootMembers",
                   {{"Wagon", R"({"base": {"prefab": "Cart"}, "name": "Wagon", "id": "wagon", "layer": "Water",
                       "tag": "Cart", "active": false, "transform": {"scale": [2, 2, 2]},
                       "components": [{"type": "Linker", "id": "linker", "enabled": false, "fields": {
                           "_lid": {"ref": "wheel"}, "_self": {"ref": "linker"}, "_greeter": {"ref": "wagon"}}}]})"}},
                   "Wagon",
                   R"({"name": "Wagon", "id": "cart", "layer": "Water", "tag": "Cart", "active": false,
                       "transform": {"scale": [2, 2, 2]}, "components": [
                       {"type": "Greeter", "fields": {"_greeting": "cart"}},
                       {"type": "AllKinds", "id": "kinds", "fields": {
                           "_numbers": [4, 5], "_inner": {"_count": 2, "_label": "axle"}, "_object": {"ref": "wheel"},
                           "_self": {"ref": "kinds"}}},
                       {"type": "Linker", "id": "linker", "enabled": false, "fields": {
                           "_lid": {"ref": "wheel"}, "_self": {"ref": "linker"}, "_greeter": {"ref": "cart"}}}],
                     "children": [{"name": "Body", "children": [
                       {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
                        "components": [{"type": "Greeter", "fields": {"_greeting": "wheel"}}]}]}]})"},
        SameAsCopy{"AddedChildren",
                   {{"Wagon", R"({"base": {"prefab": "Cart"}, "name": "Wagon",
                       "children": [{"name": "Seat", "id": "seat"}],
                       "additions": [{"object": "Body/Wheel", "components": [
                           {"type": "Linker", "fields": {"_lid": {"ref": "seat"}, "_spawn": {"ref": "hub"}}}],
                         "children": [{"name": "Hub", "id": "hub", "transform": {"position": [0, 0, 1]}}]}]})"}},
                   "Wagon",
                   R"({"name": "Wagon", "id": "cart", "layer": "Default", "components": [
                       {"type": "Greeter", "fields": {"_greeting": "cart"}},
                       {"type": "AllKinds", "id": "kinds", "fields": {
                           "_numbers": [4, 5], "_inner": {"_count": 2, "_label": "axle"}, "_object": {"ref": "wheel"},
                           "_self": {"ref": "kinds"}}}],
                     "children": [{"name": "Body", "children": [
                       {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
                        "components": [{"type": "Greeter", "fields": {"_greeting": "wheel"}},
                          {"type": "Linker", "fields": {"_lid": {"ref": "seat"}, "_spawn": {"ref": "hub"}}}],
                        "children": [{"name": "Hub", "id": "hub", "transform": {"position": [0, 0, 1]}}]}]},
                       {"name": "Seat", "id": "seat"}]})"},
        SameAsCopy{"OverriddenFieldDeepInAChildAndAStructMember",
                   {{"Wagon", R"({"base": {"prefab": "Cart"}, "name": "Wagon", "overrides": [
                       {"object": "Body/Wheel", "component": "Greeter", "field": "_greeting", "value": "big wheel"},
                       {"component": "AllKinds", "field": "_inner", "value": {"_count": 3}},
                       {"component": "AllKinds", "field": "_object", "value": {"ref": "cart"}}]})"}},
                   "Wagon",
                   R"({"name": "Wagon", "id": "cart", "layer": "Default", "components": [
                       {"type": "Greeter", "fields": {"_greeting": "cart"}},
                       {"type": "AllKinds", "id": "kinds", "fields": {
                           "_numbers": [4, 5], "_inner": {"_count": 3, "_label": "axle"}, "_object": {"ref": "cart"},
                           "_self": {"ref": "kinds"}}}],
                     "children": [{"name": "Body", "children": [
                       {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
                        "components": [{"type": "Greeter", "fields": {"_greeting": "big wheel"}}]}]}]})"},
        SameAsCopy{"OverriddenListReplacedWhole",
                   {{"Wagon", R"({"base": {"prefab": "Cart"}, "name": "Wagon", "overrides": [
                       {"component": "AllKinds", "field": "_numbers", "value": [7]},
                       {"component": "AllKinds", "field": "_inners", "value": [{"_label": "one"}, {"_count": 9}]}]})"}},
                   "Wagon",
                   R"({"name": "Wagon", "id": "cart", "layer": "Default", "components": [
                       {"type": "Greeter", "fields": {"_greeting": "cart"}},
                       {"type": "AllKinds", "id": "kinds", "fields": {
                           "_numbers": [7], "_inner": {"_count": 2, "_label": "axle"}, "_object": {"ref": "wheel"},
                           "_self": {"ref": "kinds"}, "_inners": [{"_label": "one"}, {"_count": 9}]}}],
                     "children": [{"name": "Body", "children": [
                       {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
                        "components": [{"type": "Greeter", "fields": {"_greeting": "wheel"}}]}]}]})"},
        // The coach changes what the wagon added and what the cart has; the wagon's own changes stay beneath.
        SameAsCopy{"VariantOfAVariant",
                   {{"Wagon", R"({"base": {"prefab": "Cart"}, "name": "Wagon",
                       "children": [{"name": "Seat", "components": [{"type": "Greeter", "fields": {"_greeting": "seat"}}]}],
                       "overrides": [{"component": "Greeter", "field": "_greeting", "value": "wagon"},
                                     {"component": "AllKinds", "field": "_numbers", "value": [1]}]})"},
                    {"Coach", R"({"base": {"prefab": "Wagon"}, "name": "Coach",
                       "components": [{"type": "Linker", "fields": {"_lid": {"ref": "wheel"}}}],
                       "overrides": [{"object": "Seat", "component": "Greeter", "field": "_greeting", "value": "velvet"},
                                     {"component": "AllKinds", "field": "_inner", "value": {"_label": "gilt"}}]})"}},
                   "Coach",
                   R"({"name": "Coach", "id": "cart", "layer": "Default", "components": [
                       {"type": "Greeter", "fields": {"_greeting": "wagon"}},
                       {"type": "AllKinds", "id": "kinds", "fields": {
                           "_numbers": [1], "_inner": {"_count": 2, "_label": "gilt"}, "_object": {"ref": "wheel"},
                           "_self": {"ref": "kinds"}}},
                       {"type": "Linker", "fields": {"_lid": {"ref": "wheel"}}}],
                     "children": [{"name": "Body", "children": [
                       {"name": "Wheel", "id": "wheel", "transform": {"position": [1, 0, 0]},
                        "components": [{"type": "Greeter", "fields": {"_greeting": "wheel"}}]}]},
                       {"name": "Seat", "components": [{"type": "Greeter", "fields": {"_greeting": "velvet"}}]}]})"}),
    [](const ::testing::TestParamInfo<SameAsCopy>& info) { return std::string(info.param.name); });

// One row of the table of faulty files: what to write, which prefab to ask for, and the four parts
// expected in the ContentError.
struct BadVariant
{
    const char* name;
    // Keyed by full content path, such as "prefabs/A.json", unlike the bare prefab names in
    // SameAsCopy.
    std::map<std::string, std::string> files;
    std::string loaded;
    // The file that gets the blame, which need not be the one asked for. In the row "BrokenBase"
    // the test loads A, but the unknown field stands in prefabs/B.json.
    std::string file;
    // Object names joined by slashes, starting at the root. The root goes by the variant's name
    // even for objects that come from the base: Cart's wheel is "A/Body/Wheel" in the variant A.
    std::string objectPath;
    // Either a place in the JSON with indices from zero, such as
    // "additions[0].components[0].type", or a component's type and field, such as
    // "Greeter._greting".
    std::string field;
    // Compared as a whole, so any change to the wording of the loader's message has to be made
    // here as well.
    std::string problem;
    friend void PrintTo(const BadVariant& row, std::ostream* out) { *out << row.name; }
};

class BadVariantTest : public PrefabVariantTest, public ::testing::WithParamInterface<BadVariant>
{
};

// Loads the faulty prefab twice in one engine and checks each failure in full, then looks for
// remains among the templates.
TEST_P(BadVariantTest, FailsAfterALogNamingTheFileObjectAndFieldAndLeavesNothing)
{
    const BadVariant& row = GetParam();
    Mount(row.files);
    AssetDatabase& database = AssetDatabase::Current();
    // The second attempt must fail exactly as the first did. If a failed load left its files
    // marked as being loaded, the next attempt could report a cycle instead of the real fault; if
    // it left a half-built template, there might be no error at all.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // Holds the error beyond the catch block, so that a load that doesn't throw is reported by
        // the ASSERT below together with the number of the attempt.
        std::optional<ContentError> error;
        try
        {
            database.LoadPrefab(row.loaded);
        }
        catch (const ContentError& e)
        {
            error = e;
        }
        ASSERT_TRUE(error.has_value()) << "attempt " << attempt;
        EXPECT_EQ(error->File(), row.file);
        EXPECT_EQ(error->ObjectPath(), row.objectPath);
        EXPECT_EQ(error->Field(), row.field);
        EXPECT_EQ(error->Problem(), row.problem);
        // The count runs over both attempts: 1 after the first and 2 after the second. A fault
        // that passes through several files, as in A -> B -> Gone, must still be logged once per
        // attempt and not once per file.
        EXPECT_EQ(engine.CountLogs(LogLevel::Error), attempt + 1) << "logged once: " << engine.DumpLogs();
        // The log must hold the exception's own text, so the log and the caller tell of the same
        // fault.
        EXPECT_TRUE(engine.HasLog(LogLevel::Error, error->what()));
    }
    // Nothing of the failed files is left among the templates; the base still loads.
    const GameObject& cart = database.LoadPrefab("Cart");
    // The parent of Cart's template is where templates are kept. Cart was loaded just now or
    // earlier as a base, and in both cases it must be the one child; a leftover A or B would raise
    // the count. The ASSERT comes first so that GetChild(0) is reached with exactly one child
    // present.
    const Transform& templates = *cart.GetTransform().Parent();
    ASSERT_EQ(templates.ChildCount(), 1);
    EXPECT_EQ(templates.GetChild(0), &cart.GetTransform());
}

// The whole message expected when a variant has a member that it can't have. It lists the allowed
// members in order, so a new member of the variant format has to be added here too. The row
// "InstanceMembersInAVariant" uses it for "prefab", which belongs to instances.
constexpr const char* VariantMembers =
    "unknown member of a prefab variant (members: base, name, id, active, layer, tag, transform, components, "
    "children, additions, overrides)";

// For a missing base or a cycle, the file asked for is blamed, and the message shows the chain of
// files in the order they were followed. An override or addition whose target isn't found is
// reported at the root "A", with its index in the field. Once the target is found, the path moves
// there: the misspelt "_greting" is reported at "A/Body/Wheel". Ids of the base and the variant
// share one set, so a new "wheel" counts as used twice although the first one stands in Cart.json.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadVariantTest,
    ::testing::Values(
        BadVariant{"MissingBase",
                   {{"prefabs/A.json", R"({"base": {"prefab": "B"}, "name": "A"})"},
                    {"prefabs/B.json", R"({"base": {"prefab": "Gone"}, "name": "B"})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "base",
                   "a base of the variant can't be loaded (prefabs/A.json -> prefabs/B.json -> prefabs/Gone.json): "
                   "no prefab 'Gone' (prefabs/Gone.json not found)"},
        BadVariant{"Cycle",
                   {{"prefabs/A.json", R"({"base": {"prefab": "B"}, "name": "A"})"},
                    {"prefabs/B.json", R"({"base": {"prefab": "A"}, "name": "B"})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "base",
                   "the bases of the variant form a cycle (prefabs/A.json -> prefabs/B.json -> prefabs/A.json)"},
        BadVariant{"VariantOfItself",
                   {{"prefabs/A.json", R"({"base": {"prefab": "A"}, "name": "A"})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "base",
                   "the bases of the variant form a cycle (prefabs/A.json -> prefabs/A.json)"},
        // The base places its own variant: read through the instance, not forever.
        BadVariant{
            "BaseHoldingItsVariant",
            {{"prefabs/A.json", R"({"base": {"prefab": "B"}, "name": "A"})"},
             {"prefabs/B.json", R"({"name": "B", "children": [{"name": "Trailer", "prefab": {"prefab": "A"}}]})"}},
            "A",
            "prefabs/B.json",
            "B/Trailer",
            "prefab",
            "the prefab 'A' instances itself (prefabs/A.json -> prefabs/B.json -> prefabs/A.json)"},
        BadVariant{"OverrideOfAMissingChild",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A", "overrides": [
                       {"object": "Body/Axle", "component": "Greeter", "field": "_greeting", "value": ""}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "overrides[0].object",
                   "the base has no object 'Body/Axle'"},
        BadVariant{"OverrideOfAMissingComponent",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A", "overrides": [
                       {"object": "Body/Wheel", "component": "Linker", "field": "_lid", "value": null}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "overrides[0].component",
                   "'Wheel' has no component 'Linker'"},
        BadVariant{"OverrideOfAMissingField",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A", "overrides": [
                       {"object": "Body/Wheel", "component": "Greeter", "field": "_greting", "value": ""}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A/Body/Wheel",
                   "Greeter._greting",
                   "unknown field (fields: _greeting)"},
        BadVariant{"AdditionToAMissingChild",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A",
                       "additions": [{"object": "Roof", "children": [{"name": "Flag"}]}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "additions[0].object",
                   "the base has no object 'Roof'"},
        BadVariant{"AddedComponentOfAnUnknownType",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A",
                       "additions": [{"object": "Body", "components": [{"type": "Sail"}]}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A/Body",
                   "additions[0].components[0].type",
                   "unknown component type 'Sail'"},
        BadVariant{"AddedIdTheBaseUses",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A",
                       "children": [{"name": "Spare", "id": "wheel"}]})"}},
                   "A",
                   "prefabs/A.json",
                   "A/Spare",
                   "id",
                   "the id 'wheel' is used twice in this file"},
        BadVariant{"BaseNotAPrefabReference",
                   {{"prefabs/A.json", R"({"base": "Cart", "name": "A"})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "base",
                   R"(expected {"prefab": "path"}, got a string)"},
        BadVariant{"InstanceMembersInAVariant",
                   {{"prefabs/A.json", R"({"base": {"prefab": "Cart"}, "name": "A", "prefab": {"prefab": "Cart"}})"}},
                   "A",
                   "prefabs/A.json",
                   "A",
                   "prefab",
                   VariantMembers},
        // A fault inside a base is the base's, whichever file asked for it.
        BadVariant{
            "BrokenBase",
            {{"prefabs/A.json", R"({"base": {"prefab": "B"}, "name": "A"})"},
             {"prefabs/B.json", R"({"name": "B", "components": [{"type": "Greeter", "fields": {"_greting": ""}}]})"}},
            "A",
            "prefabs/B.json",
            "B",
            "Greeter._greting",
            "unknown field (fields: _greeting)"}),
    [](const ::testing::TestParamInfo<BadVariant>& info) { return std::string(info.param.name); });

// Follows three layers of overrides into a scene. Cart says "cart" and "wheel", Wagon changes the
// root's greeting to "wagon", and the scene changes the wheel's to "red". The instance must show
// "wagon" and "red", so the scene's override is laid over the variant's result without undoing it.
TEST_F(PrefabVariantTest, ScenesAndFieldsTakeAVariantAsAnyPrefab)
{
    Mount({{"prefabs/Wagon.json", R"({"base": {"prefab": "Cart"}, "name": "Wagon",
               "overrides": [{"component": "Greeter", "field": "_greeting", "value": "wagon"}]})"}});
    // The project file written by the fixture lists no scenes, so the scene is passed as text. Red
    // places a copy of the variant, while Depot only refers to it from a field.
    engine::Scene& scene = engine.LoadSceneFromJson(R"({"objects": [
        {"name": "Red", "prefab": {"prefab": "Wagon"},
         "overrides": [{"object": "Body/Wheel", "component": "Greeter", "field": "_greeting", "value": "red"}]},
        {"name": "Depot", "components": [{"type": "AllKinds", "fields": {"_prefab": {"prefab": "Wagon"}}}]}]})");
    engine.Step();

    GameObject* red = scene.FindRoot("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetComponent<Greeter>()->Greet(), "wagon");
    // The path starts below the object that is searched, so it doesn't include "Red". Overrides
    // address their objects in the same way.
    Transform* wheel = red->GetTransform().Find("Body/Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetGameObject().GetComponent<Greeter>()->Greet(), "red");
    // The reference was written in Cart.json and has come through both the variant and the scene
    // instance. It must name the wheel in Red's own tree and not the one in a template.
    EXPECT_EQ(red->GetComponent<AllKinds>()->_object.Get(), &wheel->GetGameObject()) << "the copy's own wheel";

    GameObject* depot = scene.FindRoot("Depot");
    ASSERT_NE(depot, nullptr);
    // A prefab field holds the template itself and no copy, so its address equals what LoadPrefab
    // returns.
    EXPECT_EQ(depot->GetComponent<AllKinds>()->_prefab.Get(), &AssetDatabase::Current().LoadPrefab("Wagon"));
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << engine.DumpLogs();
}

} // namespace
} // namespace SerializeTests
