/*
 * Reads JSON into components, objects and plain records, and checks both the values that arrive
 * and the errors for data that does not fit. Most tests put a fragment of JSON into a fixed small
 * scene, load it through a test engine and look at the one AllKinds component in it. Failing loads
 * share a helper that also checks that the error was logged once and that no objects were left
 * behind. Two tables then list wrong fields and wrong scene structure, with the exact place each
 * error must name. The rest covers the nesting limits, waking after a failed load, and optional
 * values.
 */
#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <optional>

namespace SerializeTests
{
namespace
{

using engine::testing::TestEngine;

// Root (id root) > Child (id child) with a Greeter (id greeter) and AllKinds (id all) holding `fields`.
std::string SceneWithFields(const std::string& fields)
{
    // `fields` goes in as it stands, so it must be the text of a whole JSON object. The tail
    // closes, from the inside out, the component, its list, Child, its list, Root, the object list
    // and the file. AllKinds is the second component, which is why places in the file read
    // components[1].
    return R"({"objects": [{"name": "Root", "id": "root", "children": [{"name": "Child", "id": "child",
        "components": [{"type": "Greeter", "id": "greeter"}, {"type": "AllKinds", "id": "all", "fields": )" +
           fields + "}]}]}]}";
}

class FieldReaderTest : public ::testing::Test
{
protected:
    FieldReaderTest()
    {
        RegisterTestTypes(engine.GetEngine());
        engine.MountContent(FixtureContent);
    }

    // Loads the scene and keeps Root and Child, so that tests can compare references against them.
    // The returned component belongs to the scene and lasts no longer than it.
    AllKinds& LoadAllKinds(const std::string& fields)
    {
        Scene& scene = engine.LoadSceneFromJson(SceneWithFields(fields));
        root = scene.FindRoot("Root");
        child = &root->GetTransform().GetChild(0)->GetGameObject();
        return *child->GetComponent<AllKinds>();
    }

    // Loads a scene that must fail; returns the error after checking it was logged once, as thrown.
    ContentError LoadFailing(const std::string& json)
    {
        // Without this, errors from an earlier load in the same test would spoil the count below.
        engine.Logs().Clear();
        try
        {
            engine.LoadSceneFromJson(json, "Failing", "Table.json");
        }
        catch (const ContentError& e)
        {
            // Exactly one, so an error must not be logged again by each level it passes through.
            EXPECT_EQ(engine.CountLogs(LogLevel::Error), 1) << engine.DumpLogs();
            EXPECT_TRUE(engine.HasLog(LogLevel::Error, e.what())) << engine.DumpLogs();
            // Nothing of the failed file is left.
            Scene* scene = engine->Scenes().ActiveScene();
            // Both outcomes are accepted: no active scene, or one without objects.
            EXPECT_TRUE(!scene || scene->AllGameObjects().empty());
            return e;
        }
        // Marks the test failed but lets the caller go on with an error of empty strings.
        ADD_FAILURE() << "no ContentError for " << json;
        return ContentError("", "", "", "");
    }

    TestEngine engine;
    // Null until LoadAllKinds has run; the scene owns both objects.
    GameObject* root = nullptr;
    GameObject* child = nullptr;
};

TEST_F(FieldReaderTest, ReadsEveryFieldKind)
{
    // References come in three forms: "ref" takes an id from this file, "asset" and "prefab" take
    // a path in the content. A map with string keys may be written as an object, as `_prices` is,
    // while maps with other keys are lists of key and value pairs. `_self` points at the very
    // component being read, and `_inner._target` at the object that holds it.
    AllKinds& a = LoadAllKinds(R"({
        "_flag": true, "_count": -42, "_big": 9007199254740993, "_small": 255, "_speed": 2.25, "_precise": 0.1,
        "_title": "Quorvane \"q\"", "_mood": "Angry",
        "_v2": [1, 2], "_v3": [1, 2, 3], "_v4": [1, 2, 3, 4.5], "_v2i": [-1, 2], "_v3i": [1, 2, 3],
        "_rotation": [0, 90, 0], "_color": "#FF800040", "_rect": [1, 2, 3, 4],
        "_curve": [{"time": 0, "value": 0}, {"time": 1, "value": 2, "inTangent": 1, "outTangent": 0.5}],
        "_numbers": [7], "_weights": [0.5, 0.25, 0.25],
        "_inner": {"_count": 3, "_target": {"ref": "child"}},
        "_inners": [{"_label": "a"}, {"_count": 9}],
        "_prices": {"wood": 3, "stone": 5},
        "_moodFactors": [{"key": "Angry", "value": 1.5}, {"key": "Calm", "value": 0.5}],
        "_slots": [{"key": 2, "value": {"ref": "root"}}],
        "_object": {"ref": "greeter"}, "_transform": {"ref": "root"}, "_greeter": {"ref": "child"},
        "_anyGreeter": {"ref": "greeter"}, "_self": {"ref": "all"},
        "_condition": {"$type": "NeedsItem", "_item": "axe"},
        "_conditions": [{"$type": "NeedsTarget", "_target": {"ref": "child"}, "_weight": 3}, null, {"$type": "Condition"}],
        "_item": {"asset": "items/Sword"}, "_prefab": {"prefab": "Crate"}, "_prefabGreeter": {"prefab": "Crate"}
    })");

    EXPECT_TRUE(a._flag);
    EXPECT_EQ(a._count, -42);
    // This is 2^53 + 1; read by way of a double it would come out as 9007199254740992.
    EXPECT_EQ(a._big, 9007199254740993LL); // beyond a double's exact integers
    EXPECT_EQ(a._small, 255);
    EXPECT_FLOAT_EQ(a._speed, 2.25f);
    EXPECT_DOUBLE_EQ(a._precise, 0.1);
    EXPECT_EQ(a._title, "Quorvane \"q\"");
    EXPECT_EQ(a._mood, Mood::Angry);
    EXPECT_EQ(a._v2, Vector2(1, 2));
    EXPECT_EQ(a._v3, Vector3(1, 2, 3));
    EXPECT_EQ(a._v4, Vector4(1, 2, 3, 4.5f));
    EXPECT_EQ(a._v2i, Vector2Int(-1, 2));
    EXPECT_EQ(a._v3i, Vector3Int(1, 2, 3));
    // The three numbers are Euler angles in degrees. The angle between the rotations is compared,
    // as the quaternion's parts may differ by rounding or by sign.
    EXPECT_LT(Quat::Angle(a._rotation, Quat::Euler(0, 90, 0)), 0.01f);
    // The digits are pairs for red, green, blue and alpha: FF is 255, 80 is 128, 00 is 0 and 40 is
    // 64, each divided by 255.
    EXPECT_EQ(a._color, Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
    EXPECT_EQ(a._rect, Rect(1, 2, 3, 4));
    ASSERT_EQ(a._curve.Length(), 2);
    EXPECT_FLOAT_EQ(a._curve.Keys()[1].value, 2.0f);
    // Tangents may be left out, as in the first key, but are kept when given, as here.
    EXPECT_FLOAT_EQ(a._curve.Keys()[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(a._curve.Keys()[1].outTangent, 0.5f);
    EXPECT_EQ(a._numbers, std::vector<int>{7});
    EXPECT_EQ(a._weights, (std::array<float, 3>{0.5f, 0.25f, 0.25f}));

    EXPECT_EQ(a._inner._count, 3);
    EXPECT_EQ(a._inner._label, "inner"); // not in the data: the class's default
    EXPECT_EQ(a._inner._target.Get(), child);
    ASSERT_EQ(a._inners.size(), 2u);
    EXPECT_EQ(a._inners[0]._label, "a");
    // Each element starts from the defaults of its class: the first gives just a label, so its
    // count stays 1.
    EXPECT_EQ(a._inners[0]._count, 1);
    EXPECT_EQ(a._inners[1]._count, 9);

    ASSERT_EQ(a._prices.Count(), 2u);
    EXPECT_EQ(a._prices.Items()[0].key, "wood"); // the order of the file
    EXPECT_EQ(a._prices.At("stone"), 5);
    // Enum keys are written by name, and the pairs may come in another order than the enum's
    // values.
    EXPECT_FLOAT_EQ(a._moodFactors.At(Mood::Angry), 1.5f);
    EXPECT_FLOAT_EQ(a._moodFactors.At(Mood::Calm), 0.5f);
    EXPECT_EQ(a._slots.At(2).Get(), root);

    EXPECT_EQ(a._object.Get(), child); // a component's id stands for its object
    // An object's id read into a Transform field gives that object's transform.
    EXPECT_EQ(a._transform.Get(), &root->GetTransform());
    EXPECT_EQ(a._greeter.Get(), child->GetComponent<Greeter>()); // an object's id for its component
    // The field's type is an interface, so the id has to lead to a component that implements it.
    ASSERT_TRUE(a._anyGreeter);
    EXPECT_EQ(a._anyGreeter->Greet(), "hello");
    EXPECT_EQ(a._self.Get(), &a);

    // "$type" decides which class is created, and As gives null when the object is of another
    // class.
    ASSERT_NE(a._condition.As<NeedsItem>(), nullptr);
    EXPECT_EQ(a._condition.As<NeedsItem>()->_item, "axe");
    ASSERT_EQ(a._conditions.size(), 3u);
    ASSERT_NE(a._conditions[0].As<NeedsTarget>(), nullptr);
    EXPECT_EQ(a._conditions[0].As<NeedsTarget>()->_target.Get(), &child->GetTransform());
    // The weight is reached through the base type, so a derived condition's data must fill the
    // inherited fields too.
    EXPECT_FLOAT_EQ(a._conditions[0]->_weight, 3.0f);
    // A null in the list keeps its place as an empty element, so the elements after it don't move
    // up.
    EXPECT_FALSE(a._conditions[1]);
    EXPECT_EQ(a._conditions[2].As<NeedsItem>(), nullptr);
    // The base class itself may be named as the type: the element exists, though it is not a
    // NeedsItem.
    EXPECT_NE(a._conditions[2].Get(), nullptr);

    ASSERT_TRUE(a._item);
    EXPECT_EQ(a._item->_damage, 12);
    GameObject& crate = AssetDatabase::Current().LoadPrefab("Crate");
    // The field points at the prefab itself, the object LoadPrefab returns, and not at a new
    // instance of it.
    EXPECT_EQ(a._prefab.Get(), &crate);
    // A component field given a prefab takes the component of its type from the prefab's object.
    EXPECT_EQ(a._prefabGreeter.Get(), crate.GetComponent<Greeter>());
}

TEST_F(FieldReaderTest, FieldsTheDataLeavesOutKeepTheirDefaults)
{
    AllKinds& a = LoadAllKinds(R"({"_count": 8})");
    EXPECT_EQ(a._count, 8);
    EXPECT_FLOAT_EQ(a._speed, 1.5f);
    EXPECT_EQ(a._title, "default");
    // An absent list keeps its default elements, whereas a list in the data replaces them: [7] in
    // the test above leaves one element, not four.
    EXPECT_EQ(a._numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(a._condition);
}

TEST_F(FieldReaderTest, ObjectsGetNameLayerTagTransformAndFlags)
{
    Scene& scene = engine.LoadSceneFromJson(R"({"objects": [
        {"name": "Hero", "layer": "Character", "tag": "Player", "active": false,
         "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
         "components": [{"type": "Greeter", "enabled": false}]},
        {"name": "Second"}]})");
    ASSERT_EQ(scene.RootCount(), 2);
    GameObject& hero = *scene.RootGameObjects()[0];
    EXPECT_EQ(hero.Name(), "Hero");
    // The file gives the layer by name and the object holds its number.
    EXPECT_EQ(hero.Layer(), 2);
    EXPECT_EQ(hero.Tag(), "Player");
    // The object's own flag; the component's `enabled` below is separate from it.
    EXPECT_FALSE(hero.ActiveSelf());
    EXPECT_EQ(hero.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_LT(Quat::Angle(hero.GetTransform().LocalRotation(), Quat::Euler(0, 0, 90)), 0.01f);
    EXPECT_EQ(hero.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(hero.GetComponent<Greeter>()->Enabled());
    // Roots keep the order of the file.
    EXPECT_EQ(scene.RootGameObjects()[1]->Name(), "Second");
}

struct FieldErrorCase
{
    const char* fields;
    // The exact place, compared in full; `problem` is searched for as a part of the message.
    const char* field;
    const char* problem;
};

class FieldErrorTest : public FieldReaderTest, public ::testing::WithParamInterface<FieldErrorCase>
{
};

TEST_P(FieldErrorTest, FailsWithOneMessageNamingFileObjectAndField)
{
    const FieldErrorCase& c = GetParam();
    ContentError e = LoadFailing(SceneWithFields(c.fields));
    EXPECT_EQ(e.File(), "Table.json");
    EXPECT_EQ(e.ObjectPath(), "Root/Child");
    EXPECT_EQ(e.Field(), c.field);
    EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
    // The text of what() has to carry file, object and field together, since that is what ends up
    // in the log.
    EXPECT_NE(std::string(e.what()).find("'Table.json', object 'Root/Child', field '" + std::string(c.field) + "'"),
              std::string::npos)
        << e.what();
}

// A place starts with the component's type and field, then adds [1] for a list element, ['wood']
// for a map entry and a dotted name for a nested field, as in AllKinds._inners[1]._cuont. Several
// cases sit just past a limit: 256 for a range of 0 to 255, 3000000000 where a 32-bit int ends at
// 2147483647, and 1e300 where a float ends near 3.4e38. Misspelt names must fail, not be ignored,
// or the field would silently keep its default. A repeated key is reported at its second use.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldErrorTest,
    ::testing::Values(
        FieldErrorCase{R"({"_count": "five"})", "AllKinds._count", "expected an integer, got a string"},
        FieldErrorCase{R"({"_count": 1.5})", "AllKinds._count", "expected an integer, got a number"},
        FieldErrorCase{R"({"_count": 3000000000})", "AllKinds._count", "out of range"},
        FieldErrorCase{R"({"_small": 256})", "AllKinds._small", "out of range (0 to 255)"},
        FieldErrorCase{R"({"_flag": 1})", "AllKinds._flag", "expected true or false, got an integer"},
        FieldErrorCase{R"({"_speed": true})", "AllKinds._speed", "expected a number, got a boolean"},
        FieldErrorCase{R"({"_speed": 1e300})", "AllKinds._speed", "out of range for a float"},
        FieldErrorCase{R"({"_title": ["x"]})", "AllKinds._title", "expected a string, got an array"},
        FieldErrorCase{R"({"_mood": "Happy"})", "AllKinds._mood", "unknown value 'Happy' (values: Calm, Angry)"},
        FieldErrorCase{R"({"_v3": [1, 2]})", "AllKinds._v3", "expected an array of 3 numbers, got 2 elements"},
        FieldErrorCase{R"({"_v3": [1, "x", 3]})", "AllKinds._v3[1]", "expected a number, got a string"},
        FieldErrorCase{R"({"_v2i": [1, 2.5]})", "AllKinds._v2i[1]", "expected an integer"},
        FieldErrorCase{R"({"_rotation": [0, 0, 0, 1]})", "AllKinds._rotation", "expected an array of 3 numbers"},
        FieldErrorCase{R"({"_color": "#GG0000"})", "AllKinds._color", "expected a colour"},
        FieldErrorCase{R"({"_color": [1, 1]})", "AllKinds._color", "expected a colour"},
        FieldErrorCase{R"({"_rect": {"x": 1}})", "AllKinds._rect", "expected an array of 4 numbers"},
        FieldErrorCase{R"({"_curve": [{"time": 1}]})", "AllKinds._curve[0]", "needs a \"time\" and a \"value\""},
        FieldErrorCase{R"({"_curve": [{"time": 1, "value": 1, "weight": 2}]})", "AllKinds._curve[0].weight",
                       "unknown field"},
        FieldErrorCase{R"({"_numbers": 4})", "AllKinds._numbers", "expected an array, got an integer"},
        FieldErrorCase{R"({"_weights": [1, 2]})", "AllKinds._weights", "expected exactly 3 elements, got 2"},
        FieldErrorCase{R"({"_inners": [{"_count": 1}, {"_cuont": 2}]})", "AllKinds._inners[1]._cuont",
                       "unknown field (fields: _count, _label, _target)"},
        FieldErrorCase{R"({"_nope": 1})", "AllKinds._nope", "unknown field"},
        FieldErrorCase{R"({"_prices": {"wood": "x"}})", "AllKinds._prices['wood']", "expected an integer"},
        FieldErrorCase{R"({"_prices": [{"value": 1}]})", "AllKinds._prices[0]", "expected a {\"key\", \"value\"} pair"},
        FieldErrorCase{R"({"_moodFactors": [{"key": "Calm", "value": 1}, {"key": "Calm", "value": 2}]})",
                       "AllKinds._moodFactors[1].key", "the key appears twice"},
        FieldErrorCase{R"({"_moodFactors": [{"key": "Sad", "value": 1}]})", "AllKinds._moodFactors[0].key",
                       "unknown value 'Sad'"},
        FieldErrorCase{R"({"_slots": {"2": null}})", "AllKinds._slots",
                       "expected an array of {\"key\", \"value\"} pairs"},
        FieldErrorCase{R"({"_object": {"ref": "ghost"}})", "AllKinds._object",
                       "no object or component with the id 'ghost' in this file"},
        FieldErrorCase{R"({"_greeter": {"ref": "root"}})", "AllKinds._greeter",
                       "is not a SerializeTests::Greeter and has no component of that type"},
        FieldErrorCase{R"({"_anyGreeter": {"ref": "all"}})", "AllKinds._anyGreeter",
                       "is not a SerializeTests::IGreeter"},
        FieldErrorCase{R"({"_object": "child"})", "AllKinds._object", "expected null, {\"ref\": \"id\"}"},
        FieldErrorCase{R"({"_object": {"link": "child"}})", "AllKinds._object", "unknown reference kind 'link'"},
        FieldErrorCase{
            R"({"_object": {}})", "AllKinds._object",
            "expected null, {\"ref\": \"id\"}, {\"asset\": \"path\"} or {\"prefab\": \"path\"}, got an object"},
        FieldErrorCase{
            R"({"_object": {"ref": "child", "prefab": "Crate"}})", "AllKinds._object",
            "expected null, {\"ref\": \"id\"}, {\"asset\": \"path\"} or {\"prefab\": \"path\"}, got an object"},
        FieldErrorCase{R"({"_condition": {"$type": "Missing"}})", "AllKinds._condition", "unknown type 'Missing'"},
        FieldErrorCase{R"({"_condition": {"$type": "Unrelated"}})", "AllKinds._condition",
                       "the type 'Unrelated' is not a SerializeTests::Condition"},
        FieldErrorCase{R"({"_condition": {"_weight": 1}})", "AllKinds._condition", "expected a \"$type\""},
        FieldErrorCase{R"({"_condition": {"$type": "NeedsItem", "_itme": "x"}})", "AllKinds._condition._itme",
                       "unknown field"},
        FieldErrorCase{R"({"_conditions": [null, {"$type": "NeedsTarget", "_target": {"ref": "nobody"}}]})",
                       "AllKinds._conditions[1]._target", "no object or component with the id 'nobody'"},
        FieldErrorCase{R"({"_item": {"asset": "items/Missing"}})", "AllKinds._item",
                       "no asset 'items/Missing' (assets/items/Missing.json not found)"},
        FieldErrorCase{R"({"_item": {"asset": "../project"}})", "AllKinds._item", "must be relative, without '..'"},
        FieldErrorCase{R"({"_item": {"asset": "/etc/passwd"}})", "AllKinds._item", "must be relative, without '..'"},
        FieldErrorCase{R"({"_item": {"asset": "Other"}})", "AllKinds._item",
                       "the asset 'Other' (SerializeTests::OtherAsset 'Other') is not a SerializeTests::TestItem"},
        FieldErrorCase{R"({"_item": {"prefab": "Crate"}})", "AllKinds._item", "is not a SerializeTests::TestItem"},
        FieldErrorCase{R"({"_prefab": {"prefab": "Nope"}})", "AllKinds._prefab", "no prefab 'Nope'"},
        FieldErrorCase{R"({"_prefab": {"asset": "items/Sword"}})", "AllKinds._prefab", "is not a engine::GameObject"}));

TEST_F(FieldReaderTest, ValuesNestedTooDeeplyFail)
{
    // The text is built from the inside out: this condition ends up innermost, wrapped by the
    // loop. The count follows MaxDepth, so the test still holds when the limit changes.
    std::string nested = R"({"$type": "Condition"})";
    for (int i = 0; i < JsonFieldReader::MaxDepth + 5; ++i)
        nested = R"({"$type": "NestedCondition", "_inner": )" + nested + "}";
    ContentError e = LoadFailing(SceneWithFields(R"({"_condition": )" + nested + "}"));
    EXPECT_NE(e.Problem().find("nested deeper than"), std::string::npos) << e.what();
}

// Objects nested `depth` deep, each the member "a" of the one outside it.
std::string NestedObjects(int depth)
{
    std::string text;
    // The innermost object gets no member, so a depth of 3 gives {"a":{"a":{}}}. A depth of 0
    // gives an empty text, which is not JSON.
    for (int i = 0; i < depth; ++i)
        text += i + 1 < depth ? "{\"a\":" : "{";
    return text + std::string(static_cast<std::size_t>(depth), '}');
}

// The place of the object inside `count` members named "a": 3 gives a.a.a, and 0 gives an empty
// string.
std::string Members(int count)
{
    std::string place;
    for (int i = 0; i < count; ++i)
        place += i == 0 ? "a" : ".a";
    return place;
}

TEST_F(FieldReaderTest, AFileNestedPastItsLimitFailsAtTheParseNamingThePlace)
{
    // Exactly at the limit must still parse, for objects here and for arrays below, so both kinds
    // of bracket count as a level.
    EXPECT_NO_THROW(JsonFieldReader::Parse(NestedObjects(JsonFieldReader::MaxFileDepth), "Edge.json"));
    EXPECT_NO_THROW(JsonFieldReader::Parse(std::string(JsonFieldReader::MaxFileDepth, '[') +
                                               std::string(JsonFieldReader::MaxFileDepth, ']'),
                                           "Edge.json"));
    try
    {
        JsonFieldReader::Parse(NestedObjects(JsonFieldReader::MaxFileDepth + 1), "Edge.json");
        ADD_FAILURE() << "no error one level past the limit";
    }
    catch (const ContentError& e)
    {
        EXPECT_EQ(e.File(), "Edge.json");
        // The outermost object has no name, so of the 513 objects the one that is too deep lies
        // under 512 members.
        EXPECT_EQ(e.Field(), Members(JsonFieldReader::MaxFileDepth));
        EXPECT_EQ(e.Problem(), "values nested deeper than 512 levels");
    }
    try
    {
        // Four levels come before the added brackets: the file's object, `list`, the object in it
        // and `b`. The added brackets are never closed, so the limit has to be noticed on the way
        // in, before the parser could complain about the mismatched end.
        JsonFieldReader::Parse(R"({"list": [1, {"b": [)" + std::string(JsonFieldReader::MaxFileDepth, '[') + "]}]}",
                               "Lists.json");
        ADD_FAILURE() << "no error for lists past the limit";
    }
    catch (const ContentError& e)
    {
        // The first 18 characters are the part worth checking: the named members, the index 1 in
        // `list`, and the first three of several hundred [0].
        EXPECT_EQ(e.Field().substr(0, 18), "list[1].b[0][0][0]");
    }
}

// A component's field nested far past any limit (deep enough that walking it by recursion would overflow the
// stack) is a content error naming the file and the field, like any other.
TEST_F(FieldReaderTest, AFieldNestedAHundredThousandDeepFailsCleanly)
{
    std::string nested = R"({"$type": "Condition"})";
    std::string open, close;
    // Opening and closing parts grow separately because wrapping the whole text on each pass, as
    // the shorter test does, would copy megabytes a hundred thousand times.
    for (int i = 0; i < 100000; ++i)
    {
        open += R"({"$type": "NestedCondition", "_inner": )";
        close += "}";
    }
    ContentError e = LoadFailing(SceneWithFields(R"({"_condition": )" + open + nested + close + "}"));
    EXPECT_EQ(e.File(), "Table.json");
    // The parser stops this before there is a component to name, so the place counts from the top
    // of the file and not from AllKinds. The full place is hundreds of names long, so its start is
    // compared.
    EXPECT_TRUE(e.Field().starts_with("objects[0].children[0].components[1].fields._condition._inner._inner"))
        << e.Field();
    EXPECT_EQ(e.Problem(), "values nested deeper than 512 levels");
}

struct SceneErrorCase
{
    const char* json;
    // Object names joined by '/', as in "A/B", or empty when the error lies outside a named
    // object.
    const char* objectPath;
    // Counted from the object, as in components[0].type, and not from the top of the file; empty
    // when the object or the text as a whole is wrong.
    const char* field;
    const char* problem;
};

class SceneErrorTest : public FieldReaderTest, public ::testing::WithParamInterface<SceneErrorCase>
{
};

TEST_P(SceneErrorTest, FailsWithOneMessageNamingFileObjectAndField)
{
    const SceneErrorCase& c = GetParam();
    ContentError e = LoadFailing(c.json);
    EXPECT_EQ(e.File(), "Table.json");
    EXPECT_EQ(e.ObjectPath(), c.objectPath);
    EXPECT_EQ(e.Field(), c.field);
    EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
}

// Objects and components share one set of ids, because a reference may name either, so an id used
// by an object can't be used again by its component; the second use is the one reported. An object
// whose name is not a string has no path yet, and neither has a mistake in the file's own members.
// Text that is not valid JSON, or that repeats a member, fails before any object is read, so both
// object and field are empty.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneErrorTest,
    ::testing::Values(
        SceneErrorCase{R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                       "A/B", "components[0].type", "unknown component type 'Nope'"},
        SceneErrorCase{R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})", "A", "components[0].type",
                       "needs the name of its type"},
        SceneErrorCase{R"({"objects": [{"name": "A", "components": [{"type": "Greeter", "field": {}}]}]})", "A",
                       "components[0].field", "unknown member of a component"},
        SceneErrorCase{R"({"objects": [{"name": "A", "colour": "red"}]})", "A", "colour",
                       "unknown member of an object"},
        SceneErrorCase{R"({"objects": [{"name": "A", "layer": "Water"}]})", "A", "layer", "unknown layer 'Water'"},
        SceneErrorCase{R"({"objects": [{"name": "A", "tag": "Enemy"}]})", "A", "tag", "unknown tag 'Enemy'"},
        SceneErrorCase{R"({"objects": [{"name": "A", "active": "yes"}]})", "A", "active", "expected true or false"},
        SceneErrorCase{R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})", "B", "id",
                       "the id 'x' is used twice"},
        SceneErrorCase{R"({"objects": [{"name": "A", "id": "x", "components": [{"type": "Greeter", "id": "x"}]}]})",
                       "A", "components[0].id", "the id 'x' is used twice"},
        SceneErrorCase{R"({"objects": [{"name": "A", "transform": {"pos": [0, 0, 0]}}]})", "A", "transform.pos",
                       "unknown member of a transform"},
        SceneErrorCase{R"({"objects": [{"name": "A", "transform": {"scale": [1, 1]}}]})", "A", "transform.scale",
                       "expected an array of 3 numbers"},
        SceneErrorCase{R"({"objects": [{"name": "A", "children": {}}]})", "A", "children", "expected an array"},
        SceneErrorCase{R"({"objects": [{"name": 3}]})", "", "name", "expected a string"},
        SceneErrorCase{R"({"objects": [3]})", "", "", "expected an object"},
        SceneErrorCase{R"({"objects": {}})", "", "objects", "expected an array"},
        SceneErrorCase{R"({"objs": []})", "", "objs", "unknown member of a scene file"},
        SceneErrorCase{R"([])", "", "", "expected an object"},
        SceneErrorCase{R"({"objects": [{"name": "A",)", "", "", "invalid JSON"},
        SceneErrorCase{R"({"objects": [{"name": "A", "name": "B"}]})", "", "", "the member 'name' appears twice"}));

TEST_F(FieldReaderTest, TreesNestedTooDeeplyFail)
{
    std::string node = R"({"name": "Leaf"})";
    // Leaf ends up inside MaxTreeDepth + 2 parents, so the tree is past the limit even if Leaf
    // itself were not counted.
    for (int i = 0; i < SceneReader::MaxTreeDepth + 2; ++i)
        node = R"({"name": "N", "children": [)" + node + "]}";
    ContentError e = LoadFailing(R"({"objects": [)" + node + "]}");
    EXPECT_NE(e.Problem().find("nested deeper than"), std::string::npos) << e.what();
}

TEST_F(FieldReaderTest, AFailedLoadWakesNothing)
{
    // The first object is complete when the second fails: neither may wake.
    Linker::totalAwakes = 0;
    LoadFailing(R"({"objects": [{"name": "A", "components": [{"type": "Linker"}]},
                               {"name": "B", "components": [{"type": "Linker", "fields": {"_lid": 3}}]}]})");
    // Waking may be put off until a frame runs, so the count is taken after two steps and not
    // straight after the failure.
    engine.Step(2);
    EXPECT_EQ(Linker::totalAwakes, 0);
    // LoadFailing cleared the log, so this one error is the load's own and the steps have added
    // none.
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 1);
}

TEST(FieldReaderOptional, ContentTellsNoneFromAValue)
{
    TestEngine engine;
    struct Record
    {
        // This and `none` start from the same 3, so the result shows what the reader did: a
        // missing member leaves the 3, an explicit null clears it.
        std::optional<int> absent = 3;
        std::optional<int> none = 3;
        // Starts empty, so the 0 in the data has to arrive as a value and not be taken for none.
        std::optional<int> value;
        // The names given here are the ones matched against the members of the JSON object.
        void Reflect(engine::FieldVisitor& v)
        {
            v("absent", absent);
            v("none", none);
            v("value", value);
        }
    } record;
    engine::JsonFieldReader reader("test.json", nullptr);
    reader.ReadObject(engine::JsonFieldReader::Parse(R"({"none": null, "value": 0})", "test.json"), record, "");
    EXPECT_EQ(record.absent, 3);
    EXPECT_EQ(record.none, std::nullopt);
    EXPECT_EQ(record.value, 0);
    // Being optional does not loosen the type: a string is still refused where an int is expected.
    EXPECT_THROW(reader.ReadObject(engine::JsonFieldReader::Parse(R"({"value": "x"})", "test.json"), record, ""),
                 engine::ContentError);
}

} // namespace
} // namespace SerializeTests
