/*
 * Checks how project.json becomes a ProjectSettings object and how its faults are reported. Some
 * tests pass JSON text straight to ProjectSettings::Parse, while others mount a content folder and
 * read the settings through the engine. Each test makes its own TestEngine, whose log starts
 * fresh, so the tests can count exactly the errors they cause. The tests of build texts also check
 * that a text's value gets into neither the exception nor the log.
 */
#include "engine/serialize/ProjectSettings.h"

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

TEST(ProjectSettings, ANewEngineHasTheDefaults)
{
    TestEngine engine;
    const ProjectSettings& p = ProjectSettings::Current();
    // Compares addresses: the current settings and the engine's project must be one object, not
    // two equal ones.
    EXPECT_EQ(&p, &engine->Project());
    EXPECT_EQ(p.NameToLayer("Default"), 0);
    // An unknown layer name gives -1 rather than an error.
    EXPECT_EQ(p.NameToLayer("Character"), -1);
    EXPECT_TRUE(p.LayersCollide(0, 31));
    EXPECT_TRUE(p.HasTag("Untagged"));
    EXPECT_EQ(p.Gravity(), Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_FLOAT_EQ(p.NavAgent().radius, 0.5f);
    EXPECT_TRUE(p.Scenes().empty());
}

TEST(ProjectSettings, TheGameProjectNamesItsLayersAxesAndFirstScene)
{
    TestEngine engine;
    engine.MountContent(QUORVANE_CONTENT_DIR);
    const ProjectSettings& p = engine->Project();

    const char* layers[] = {"Default",          "Static",       "Water",        "Character",
                            "CharacterTrigger", "Interactable", "PreviewCamera"};
    // A layer's number is its position in the list, so "Water" must be 2. Both directions are
    // checked, and a reordered list in the project file fails here.
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(p.NameToLayer(layers[i]), i);
        EXPECT_EQ(p.LayerToName(i), layers[i]);
    }
    // Layer i sets bit i: "Default" is 0 and "Static" is 1, so the mask is 0b01 | 0b10 = 0b11.
    EXPECT_EQ(p.GetMask({"Default", "Static"}), 0b11u);
    EXPECT_EQ(p.FirstScene(), "Boot");
    ASSERT_NE(p.FindScene("Sandbox"), nullptr);
    EXPECT_EQ(p.FindScene("Sandbox")->file, "scenes/Sandbox.json");

    // Counted because the checks inside the loop would also pass if no axis had this type.
    int keyboardAxes = 0;
    for (const InputAxisSettings& a : p.InputAxes())
        if (a.type == InputAxisType::KeyOrMouseButton)
        {
            ++keyboardAxes;
            EXPECT_TRUE(a.name == "Horizontal" || a.name == "Vertical") << a.name;
            EXPECT_FLOAT_EQ(a.gravity, 3.0f);
            EXPECT_FLOAT_EQ(a.sensitivity, 3.0f);
            EXPECT_TRUE(a.snap);
        }
    EXPECT_EQ(keyboardAxes, 2);
    // These lines address axes by position, so they depend on the order of the axes in the project
    // file.
    EXPECT_EQ(p.InputAxes()[0].altPositiveButton, "d");
    EXPECT_EQ(p.InputAxes()[3].type, InputAxisType::JoystickAxis);
    EXPECT_TRUE(p.InputAxes()[3].invert);
    EXPECT_FLOAT_EQ(p.NavAgent().height, 2.0f);
}

TEST(ProjectSettings, IgnoredPairsClearTheCollisionMatrixBothWays)
{
    TestEngine engine;
    ProjectSettings p = ProjectSettings::Parse(R"({"layers": ["Default", "A", "B"],
        "ignoredLayerCollisions": [["A", "B"], ["B", "B"]]})");
    // The text names the pair A and B once, yet both orders must be cleared. The pair of B with
    // itself clears that one cell and leaves A's own.
    EXPECT_FALSE(p.LayersCollide(1, 2));
    EXPECT_FALSE(p.LayersCollide(2, 1));
    EXPECT_FALSE(p.LayersCollide(2, 2));
    EXPECT_TRUE(p.LayersCollide(1, 1));
    // For layer 2, bits 1 and 2 are cleared and bit 0 stays, which gives 0b001. The mask 0b111
    // limits the check to the three layers named in the text, since higher bits may be set as
    // well.
    EXPECT_EQ(p.CollisionMask(2) & 0b111u, 0b001u);
    // Set in one order and read in the other, to show that the setter also keeps the matrix
    // symmetric.
    p.SetLayersCollide(1, 2, true);
    EXPECT_TRUE(p.LayersCollide(2, 1));
}

// A faulty project text with the field that must be blamed. The field has to match exactly,
// whereas `problem` need only occur somewhere in the message.
struct SettingsErrorCase
{
    const char* json;
    const char* field;
    const char* problem;
};

class ProjectSettingsErrors : public ::testing::TestWithParam<SettingsErrorCase>
{
};

TEST_P(ProjectSettingsErrors, NameTheField)
{
    TestEngine engine;
    const SettingsErrorCase& c = GetParam();
    try
    {
        ProjectSettings::Parse(c.json);
        FAIL() << "no error for " << c.json;
    }
    catch (const ContentError& e)
    {
        // The error names project.json even though the text was passed directly and no file was
        // read.
        EXPECT_EQ(e.File(), "project.json");
        EXPECT_EQ(e.Field(), c.field);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        EXPECT_EQ(engine.CountLogs(LogLevel::Error), 1);
    }
}

// A repeated entry is blamed on its later place: in ["Default", "A", "A"] that is layers[2]. A
// member that is missing is still named by its path, as in scenes[0].file. Ranges such as [0, 1)
// leave out the upper end.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectSettingsErrors,
    ::testing::Values(SettingsErrorCase{R"({"layers": ["Default", "A", "A"]})", "layers[2]", "named twice"},
                      SettingsErrorCase{R"({"layers": []})", "layers", "at least the layer"},
                      SettingsErrorCase{R"({"ignoredLayerCollisions": [["Default", "Ghost"]]})",
                                        "ignoredLayerCollisions[0][1]", "unknown layer 'Ghost'"},
                      SettingsErrorCase{R"({"ignoredLayerCollisions": [["Default"]]})", "ignoredLayerCollisions[0]",
                                        "expected exactly 2 elements"},
                      SettingsErrorCase{R"({"tags": ["Player", "Player"]})", "tags[1]", "named twice"},
                      SettingsErrorCase{R"({"scenes": [{"name": "A", "file": "a.json"}], "firstScene": "B"})",
                                        "firstScene", "not in the scene list"},
                      SettingsErrorCase{R"({"scenes": [{"name": "A"}]})", "scenes[0].file", "needs a file"},
                      SettingsErrorCase{R"({"scenes": [{"name": "A", "file": "a"}, {"name": "A", "file": "b"}]})",
                                        "scenes[1].name", "listed twice"},
                      SettingsErrorCase{R"({"inputAxes": [{"name": "H", "type": "Wheel"}]})", "inputAxes[0].type",
                                        "unknown value 'Wheel'"},
                      SettingsErrorCase{R"({"inputAxes": [{"name": "H", "deadZone": 1.5}]})", "inputAxes[0].deadZone",
                                        "[0, 1)"},
                      SettingsErrorCase{R"({"navAgent": {"slope": 95}})", "navAgent.slope", "[0, 90)"},
                      SettingsErrorCase{R"({"gravity": [0, -9.81]})", "gravity", "expected an array of 3 numbers"},
                      SettingsErrorCase{R"({"layer": ["Default"]})", "layer", "unknown field"},
                      SettingsErrorCase{R"({"build": {"gameId": 5}})", "build['gameId']", "expected a string"},
                      SettingsErrorCase{R"({"build": {"": "x"}})", "build", "needs a name"},
                      SettingsErrorCase{R"({"build": "gameId"})", "build", "or an object"}));

TEST(ProjectSettings, BuildTextsAreReadByName)
{
    TestEngine engine;
    const ProjectSettings p = ProjectSettings::Parse(R"({"build": {"gameId": "abc", "serverBaseUrl": ""}})");
    // FindBuildText returns a pointer that is null for an unknown name, so the caller can test for
    // it. BuildText throws ConfigurationError instead.
    ASSERT_NE(p.FindBuildText("gameId"), nullptr);
    EXPECT_EQ(*p.FindBuildText("gameId"), "abc");
    EXPECT_EQ(p.BuildText("serverBaseUrl"), "");
    // Names are case-sensitive: "GameId" doesn't find "gameId".
    EXPECT_EQ(p.FindBuildText("GameId"), nullptr);
    EXPECT_EQ(ProjectSettings().FindBuildText("gameId"), nullptr) << "no build texts without project.json";
    EXPECT_THROW((void)p.BuildText("appToken"), ConfigurationError);
    // The log must hold this one message and no other, so the lookups above that returned null
    // have logged nothing.
    EXPECT_EQ(engine.Messages(LogLevel::Error), std::vector<std::string>{"project.json has no build text 'appToken'"});
}

// Lower-case hexadecimal digits, with a hyphen wherever `form` has one.
bool HasForm(const std::string& text, std::string_view form)
{
    // Equal lengths are needed first, because the loop uses one index for both strings.
    if (text.size() != form.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // Where the form has a hyphen the text must have one too; any other character of the form
        // stands for one digit. With the form "xx-x", "3f-a" fits, but "3F-a" and "3fa-" don't.
        if (form[i] == '-' ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Checks the shape of the texts and not their values. HasForm returns a bool, so a failure prints
// the expression but not the text itself.
TEST(ProjectSettings, TheGamesBuildTextsHaveTheirForms)
{
    TestEngine engine;
    engine.MountContent(QUORVANE_CONTENT_DIR);
    const ProjectSettings& p = engine->Project();
    EXPECT_TRUE(HasForm(p.BuildText("gameId"), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")) << "32 lower-case hex digits";
    EXPECT_TRUE(HasForm(p.BuildText("appToken"), "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")) << "a lower-case UUID";
    EXPECT_EQ(p.BuildText("serverBaseUrl"), "") << "no configuration server is set";
}

TEST(ProjectSettings, NoLogLineHoldsABuildText)
{
    // Each project text holds the secret and is broken beside it, or asks for a text it lacks.
    const char* const texts[] = {
        R"({"build": {"appToken": "tok-3b1f", "gameId": 5}})",
        R"({"build": {"appToken": "tok-3b1f", "appToken": "tok-3b1f"}})",
        R"({"build": {"appToken": "tok-3b1f"}, "layer": []})",
        R"({"build": {"appToken": "tok-3b1f})",
        "{\"build\": {\"appToken\": \"tok-3b1f\n\"}}",
        R"({"build": {"appToken": "tok-3b1f" "gameId": ""}})",
        R"({"build": {"appToken": "tok-3b1f"}, "navAgent": {"slope": 95}})",
        R"({"build": {"appToken": "tok-3b1f"}})",
    };
    for (const char* text : texts)
    {
        // A new engine for each text, so the count of one error below belongs to this text alone.
        TestEngine engine;
        try
        {
            (void)ProjectSettings::Parse(text).BuildText("gameId");
            FAIL() << text;
        }
        catch (const std::exception& e)
        {
            // Searches for the end of the token rather than the whole, so a message that quotes
            // just a part of it around the fault is caught too.
            EXPECT_EQ(std::string(e.what()).find("3b1f"), std::string::npos) << e.what();
        }
        EXPECT_EQ(engine.CountLogs(LogLevel::Error), 1) << text;
        EXPECT_FALSE(engine.HasLogContaining(LogLevel::Error, "3b1f")) << engine.DumpLogs();
    }
}

TEST(ProjectSettings, MountingChecksThatEverySceneFileExists)
{
    TestEngine engine;
    const std::string root = ::testing::TempDir() + "/quorvane-project-missing-scene";
    std::filesystem::create_directories(root);
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is mounted.
        std::ofstream(root + "/project.json") << R"({"scenes": [{"name": "Gone", "file": "scenes/Gone.json"}]})";
    }
    try
    {
        // No scene is loaded here: the listed file is looked for while mounting, with its path
        // taken from the content root.
        engine.MountContent(root);
        FAIL() << "no error";
    }
    catch (const ContentError& e)
    {
        EXPECT_EQ(e.Field(), "scenes[0].file");
        EXPECT_NE(e.Problem().find("no file 'scenes/Gone.json'"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}

} // namespace
