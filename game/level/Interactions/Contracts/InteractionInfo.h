#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Interactions
{

// What a command's parameter expects, for the designers' menus.
struct ParameterData
{
    std::string Name;
    // Names the expected value's type: "float", "bool", "string", "GameObject" or a component or asset type.
    std::string Type;
};

// One entry of a kind's command table, for the designers' menus. An entry with an empty name and the
// separator id does nothing when activated.
struct InteractionInfo
{
    std::string FancyName;
    std::uint32_t ID = 0;
    std::vector<ParameterData> _parameters;

    int ParametersCount() const { return static_cast<int>(_parameters.size()); }
};

} // namespace Quorvane::Interactions
