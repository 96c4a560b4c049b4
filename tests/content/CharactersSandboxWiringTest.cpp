// The characters sandbox's start (the game's project locator, the default level binder and bootstrap, then the
// sandbox's own step) refuses a scene that lacks one of the parts it wires: the scene from content with
// one designer reference taken out stops the load with a configuration error that names the component and the
// field.

#include "ContentFixture.h"
#include "engine/core/ConfigurationError.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

// One case of the suite: which reference to take out of the scene and the error text its absence
// has to log. It is a plain aggregate of string literals, so nothing is owned, and an initializer
// that stops after the message leaves the last member null, which selects erasing over overriding.
struct MissingField
{
    const char* component;
    const char* field;
    // Held in full because the component that reports the gap may differ from the one edited: with
    // _player gone from DefaultSceneBootstrap, the expected text starts with
    // DefaultSceneLevelBinder.
    const char* message;
    // Set: the field is cleared on this prefab instance of the scene (by an override) instead of taken out.
    const char* instance = nullptr;
};

class CharactersSandboxWiringTest : public QuorvaneTests::ContentFixture,
                                    public ::testing::WithParamInterface<MissingField>
{
protected:
    // Reads the content file anew for each case and edits only the parsed copy, so cases can't
    // affect one another.
    static nlohmann::json SceneWithout(const MissingField& missing)
    {
        std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/scenes/CharactersSandbox.json");
        // A file that can't be opened reads as an empty string, which parse rejects with an
        // exception, so the case fails here rather than loading an empty scene.
        nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        int removed = 0;
        for (nlohmann::json& object : scene.at("objects"))
            if (missing.instance && object.value("name", "") == missing.instance && object.contains("prefab"))
            {
                // If the instance has no overrides yet, operator[] adds a null entry and push_back
                // turns it into an array. The three pairs become one JSON object.
                object["overrides"].push_back(
                    {{"component", missing.component}, {"field", missing.field}, {"value", nullptr}});
                ++removed;
            }
            else if (!missing.instance && object.contains("components"))
                for (nlohmann::json& component : object.at("components"))
                    if (component.value("type", "") == missing.component)
                        removed += static_cast<int>(component.at("fields").erase(missing.field));
        // Erasing yields 1 for a field that was there and 0 otherwise. A sum of 0 means the field
        // or component is gone from the scene, 2 that the edit hit two places; either way the case
        // would no longer test one missing reference.
        EXPECT_EQ(removed, 1) << "the scene's " << missing.component << " changed; update this test";
        return scene;
    }
};

TEST_P(CharactersSandboxWiringTest, AMissingReferenceStopsTheStartNamingIt)
{
    const MissingField& missing = GetParam();
    const nlohmann::json scene = SceneWithout(missing);
    EXPECT_THROW(t.LoadSceneFromJson(scene.dump(), "CharactersSandbox", "scenes/CharactersSandbox.json"),
                 engine::ConfigurationError);
    // The exception type alone would also fit some other configuration error; the logged text ties
    // the failure to this field.
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, missing.message)) << t.DumpLogs();
}

// The last argument joins component and field into the case name, such as
// DefaultSceneBootstrap_player. GoogleTest needs unique names, so a pair may appear only once in
// this list.
INSTANTIATE_TEST_SUITE_P(
    Fields, CharactersSandboxWiringTest,
    ::testing::Values(
        MissingField{"MainProjectBinder", "_globalAudioPlayer",
                     "MainProjectBinder 'ProjectServices' has no _globalAudioPlayer", "ProjectServices"},
        MissingField{"MainProjectBinder", "_globalPlayerProgression",
                     "MainProjectBinder 'ProjectServices' has no _globalPlayerProgression", "ProjectServices"},
        MissingField{"MainProjectBinder", "_globalGameProgression",
                     "MainProjectBinder 'ProjectServices' has no _globalGameProgression", "ProjectServices"},
        MissingField{"MainProjectBinder", "_businessIdleIncome",
                     "MainProjectBinder 'ProjectServices' has no _businessIdleIncome", "ProjectServices"},
        MissingField{"DefaultSceneLevelBinder", "_playerInput",
                     "DefaultSceneLevelBinder 'LevelServices' has no _playerInput"},
        MissingField{"DefaultSceneLevelBinder", "_cameraController",
                     "DefaultSceneLevelBinder 'LevelServices' has no _cameraController"},
        MissingField{"DefaultSceneLevelBinder", "_playerProvider",
                     "DefaultSceneLevelBinder 'LevelServices' has no _playerProvider"},
        MissingField{"DefaultSceneBootstrap", "_player",
                     "DefaultSceneLevelBinder 'LevelServices' has no _player on its _defaultBootstrap"},
        MissingField{"DefaultSceneBootstrap", "_inputCanvasTemplate",
                     "DefaultSceneBootstrap 'Level' has no _inputCanvasTemplate"},
        MissingField{"DefaultSceneBootstrap", "_joystickInput", "DefaultSceneBootstrap 'Level' has no _joystickInput"},
        MissingField{"DefaultSceneBootstrap", "_mainCameraFollow",
                     "DefaultSceneBootstrap 'Level' has no _mainCameraFollow"},
        MissingField{"CharactersSandboxBootstrap", "_hitter",
                     "CharactersSandboxBootstrap 'Characters' has no _hitter"}),
    [](const ::testing::TestParamInfo<MissingField>& info)
    { return std::string(info.param.component) + info.param.field; });

} // namespace
