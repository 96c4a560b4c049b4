/*
 * Builds command table entries and gives range-checked access to their parameters.
 */
#include "game/level/Interactions/Contracts/InteractionInfo.h"

#include "engine/animation/AnimatorHash.h"

#include <stdexcept>
#include <utility>

namespace Quorvane::Interactions
{

// The hash reads the member because the argument has already been moved from; this needs FancyName
// declared before StringHash.
InteractionInfo::InteractionInfo(std::string fancyName, std::uint32_t id, std::vector<ParameterData> parameters)
    : FancyName(std::move(fancyName)), ID(id), StringHash(engine::AnimatorHash(FancyName)),
      _parameters(std::move(parameters))
{
}

const ParameterData& InteractionInfo::GetParameterByIndex(int index) const
{
    // Checked while still signed: -1 would otherwise cast to a huge index.
    if (index < 0 || index >= ParametersCount())
        throw std::out_of_range("InteractionInfo '" + FancyName + "' has no parameter " + std::to_string(index));
    return _parameters[static_cast<std::size_t>(index)];
}

} // namespace Quorvane::Interactions
