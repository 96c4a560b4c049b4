#pragma once

// The fight benchmarks build their scenes from the AI sandbox's arena without its yard. The yard's workshop is the
// sandbox's one progression step and its bootstrap opens it, so both leave it out with the yard.

#include <nlohmann/json.hpp>

namespace QuorvaneBench
{

inline void LeaveOutTheYardsStep(nlohmann::json& object)
{
    if (!object.contains("components"))
        return;
    for (nlohmann::json& component : object.at("components"))
    {
        if (component.at("type") == "LevelProgression")
            component["fields"]["_fullProgression"] = nlohmann::json::array();
        if (component.at("type") == "AiSandboxBootstrap" && component.contains("fields"))
            component["fields"].erase("_openers");
    }
}

} // namespace QuorvaneBench
