// The economy sandbox's start refuses a scene that lacks one of the parts it wires: the scene from content with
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

// Each row of the table at the end becomes a test of its own. The scene's JSON is read from the
// content directory, one field is erased in memory, and the result goes to the loader under the
// scene's usual name and path. A row passes when the load throws engine::ConfigurationError and
// the log holds the row's text at error level. Those texts quote object names from the scene, so
// renaming such an object there means changing the row too.
struct MissingField
{
    // Matched against the component's "type" in the JSON. It is the component that loses the
    // field, not always the one that reports it: the MainCanvas row expects a message from
    // EconomySandboxBootstrap.
    const char* component;
    const char* field;
    const char* message;
    // The root object whose component loses the field, where the scene has more than one such component.
    const char* object = nullptr;
};

class EconomySandboxWiringTest : public QuorvaneTests::ContentFixture,
                                 public ::testing::WithParamInterface<MissingField>
{
protected:
    static nlohmann::json SceneWithout(const MissingField& missing)
    {
        std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/scenes/EconomySandbox.json");
        nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        int removed = 0;
        // Walks the root objects only, so a component on a nested child is not found here.
        for (nlohmann::json& object : scene.at("objects"))
            if (object.contains("components") && (!missing.object || object.value("name", "") == missing.object))
                for (nlohmann::json& component : object.at("components"))
                    if (component.value("type", "") == missing.component && component.contains("fields"))
                        removed += static_cast<int>(component.at("fields").erase(missing.field));
        // Erasing by key returns 1 or 0, and the sum must be exactly 1. A sum of 0 means the field
        // or component was not found, 2 that several components carry it and the row needs its
        // object set.
        EXPECT_EQ(removed, 1) << "the scene's " << missing.component << " changed; update this test";
        return scene;
    }
};

TEST_P(EconomySandboxWiringTest, AMissingReferenceStopsTheStartNamingIt)
{
    const MissingField& missing = GetParam();
    const nlohmann::json scene = SceneWithout(missing);
    EXPECT_THROW(t.LoadSceneFromJson(scene.dump(), "EconomySandbox", "scenes/EconomySandbox.json"),
                 engine::ConfigurationError);
    // The exception type is the same for every row, so the logged text is what ties the failure to
    // this field.
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, missing.message)) << t.DumpLogs();
}

// Test names join component and field, as in "MainCanvas_floatingWindows", and must be unique. The
// object is not part of the name, so two rows differing only in it would clash.
INSTANTIATE_TEST_SUITE_P(
    Fields, EconomySandboxWiringTest,
    ::testing::Values(
        MissingField{"DefaultSceneLevelBinder", "_mainCanvas",
                     "DefaultSceneLevelBinder 'LevelServices' has no _mainCanvas"},
        MissingField{"DefaultSceneLevelBinder", "_pickUpsCreator",
                     "DefaultSceneLevelBinder 'LevelServices' has no _pickUpsCreator"},
        MissingField{"DefaultSceneLevelBinder", "_levelProgression",
                     "DefaultSceneLevelBinder 'LevelServices' has no _levelProgression"},
        MissingField{"MainCanvas", "_floatingWindows",
                     "EconomySandboxBootstrap 'Characters' has no _floatingWindows on the scene's main canvas"},
        MissingField{"EconomySandboxBootstrap", "_worldOpener",
                     "EconomySandboxBootstrap 'Characters' has no _worldOpener"},
        MissingField{"DefaultSceneBootstrap", "_pickUpCreator", "DefaultSceneBootstrap 'Level' has no _pickUpCreator"},
        MissingField{"WorldOpener", "_spendZone", "WorldOpener 'BakeryOpener' has no _spendZone", "BakeryOpener"}),
    [](const ::testing::TestParamInfo<MissingField>& info)
    { return std::string(info.param.component) + info.param.field; });

} // namespace
