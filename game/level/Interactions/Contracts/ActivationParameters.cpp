/*
 * Looks up a command's argument by index and falls back to one shared default when the index does
 * not fit. Results are references into the caller's list, so they are valid only while that list
 * lives unchanged.
 */
#include "game/level/Interactions/Contracts/ActivationParameters.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Quorvane::Interactions
{

const ActivationParameterData ActivationParameters::_defaultParameter{};

const ActivationParameterData& ActivationParameters::GetParameter(int index) const
{
    // Also false for every index when there is no list, since Count() is then 0; _parameters is
    // therefore never dereferenced while null.
    if (InRange(index))
        return (*_parameters)[static_cast<std::size_t>(index)];
    engine::Log::Error("Trying To Get Parameter Out Of Range. Index " + std::to_string(index) + "!");
    return _defaultParameter;
}

const ActivationParameterData& ActivationParameters::GetParameter(int index, const engine::Component* sender) const
{
    if (InRange(index))
        return (*_parameters)[static_cast<std::size_t>(index)];
    std::string message = "Trying To Get Parameter Out Of Range. Index " + std::to_string(index) + ", Sender ";
    // A null sender is allowed and is written as "None".
    message += sender ? sender->GetGameObject().Name() : std::string("None");
    message += "!";
    engine::Log::Error(message, sender);
    return _defaultParameter;
}

} // namespace Quorvane::Interactions
