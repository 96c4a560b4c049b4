#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace QuorvaneTests
{

// One designer reference of a sandbox's start taken out of its scene, or set to what cannot serve, with the error
// the start must stop with.
struct Miswired
{
    const char* component;
    const char* field;
    nlohmann::json value; // null: the field is taken out
    const char* message;
    const char* name = ""; // beside the component and the field in the test's name
};

// The scene file (below content/scenes) with the miswired field changed; exactly one component may hold it.
inline nlohmann::json SceneWithMiswired(const std::string& sceneFile, const Miswired& miswired)
{
    std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/scenes/" + sceneFile);
    nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    int changed = 0;
    for (nlohmann::json& object : scene.at("objects"))
        if (object.contains("components"))
            for (nlohmann::json& component : object.at("components"))
                if (component.value("type", "") == miswired.component &&
                    component.at("fields").contains(miswired.field))
                {
                    if (miswired.value.is_null())
                        component.at("fields").erase(miswired.field);
                    else
                        component.at("fields")[miswired.field] = miswired.value;
                    ++changed;
                }
    EXPECT_EQ(changed, 1) << "the scene's " << miswired.component << " changed; update this test";
    return scene;
}

inline std::string MiswiredName(const ::testing::TestParamInfo<Miswired>& info)
{
    return std::string(info.param.component) + info.param.field + info.param.name;
}

} // namespace QuorvaneTests
