// The characters sandbox's start refuses a scene that lacks one of the parts it wires: the scene from content with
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

struct MissingField
{
    const char* component;
    const char* field;
    const char* message;
};

class CharactersSandboxWiringTest : public QuorvaneTests::ContentFixture,
                                    public ::testing::WithParamInterface<MissingField>
{
protected:
    static nlohmann::json SceneWithout(const MissingField& missing)
    {
        std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/scenes/CharactersSandbox.json");
        nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        int removed = 0;
        for (nlohmann::json& object : scene.at("objects"))
            if (object.contains("components"))
                for (nlohmann::json& component : object.at("components"))
                    if (component.value("type", "") == missing.component)
                        removed += static_cast<int>(component.at("fields").erase(missing.field));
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
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, missing.message)) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CharactersSandboxWiringTest,
    ::testing::Values(MissingField{"ProjectServicesBinder", "_globalAudioPlayer",
                                   "ProjectServicesBinder 'ProjectServices' has no _globalAudioPlayer"},
                      MissingField{"ProjectServicesBinder", "_globalPlayerProgression",
                                   "ProjectServicesBinder 'ProjectServices' has no _globalPlayerProgression"},
                      MissingField{"ProjectServicesBinder", "_globalGameProgression",
                                   "ProjectServicesBinder 'ProjectServices' has no _globalGameProgression"},
                      MissingField{"ProjectServicesBinder", "_businessIdleIncome",
                                   "ProjectServicesBinder 'ProjectServices' has no _businessIdleIncome"},
                      MissingField{"CharactersSandboxBinder", "_playerInput",
                                   "CharactersSandboxBinder 'LevelServices' has no _playerInput"},
                      MissingField{"CharactersSandboxBinder", "_mainCameraProvider",
                                   "CharactersSandboxBinder 'LevelServices' has no _mainCameraProvider"},
                      MissingField{"CharactersSandboxBinder", "_playerProvider",
                                   "CharactersSandboxBinder 'LevelServices' has no _playerProvider"},
                      MissingField{"CharactersSandboxBinder", "_player",
                                   "CharactersSandboxBinder 'LevelServices' has no _player"},
                      MissingField{"CharactersSandboxBootstrap", "_inputCanvasTemplate",
                                   "CharactersSandboxBootstrap 'Characters' has no _inputCanvasTemplate"},
                      MissingField{"CharactersSandboxBootstrap", "_joystickInput",
                                   "CharactersSandboxBootstrap 'Characters' has no _joystickInput"},
                      MissingField{"CharactersSandboxBootstrap", "_mainCameraProvider",
                                   "CharactersSandboxBootstrap 'Characters' has no _mainCameraProvider"},
                      MissingField{"CharactersSandboxBootstrap", "_player",
                                   "CharactersSandboxBootstrap 'Characters' has no _player"}),
    [](const ::testing::TestParamInfo<MissingField>& info)
    { return std::string(info.param.component) + info.param.field; });

} // namespace
