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
    static constexpr std::uint32_t SEPARATOR_ID = 9999999;

    InteractionInfo() = default;
    // Hashes the name as the animator hashes state names.
    InteractionInfo(std::string fancyName, std::uint32_t id, std::vector<ParameterData> parameters = {});

    // An empty-named entry with the separator id, which splits a menu into groups.
    static InteractionInfo Separator() { return InteractionInfo("", SEPARATOR_ID); }

    std::string FancyName;
    std::uint32_t ID = 0;
    // Of FancyName, for the editor; nothing at run time reads it.
    int StringHash = 0;
    std::vector<ParameterData> _parameters;

    int ParametersCount() const { return static_cast<int>(_parameters.size()); }
    // Throws std::out_of_range for an index outside the parameters.
    const ParameterData& GetParameterByIndex(int index) const;
};

} // namespace Quorvane::Interactions
