/*
 * Builds one message naming the component's type, object and problem, and uses it for both the log
 * entry and the exception.
 */
#include "game/core/Helpers/Misconfigured.h"

#include "engine/core/Component.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Helpers
{

void ThrowMisconfigured(const engine::Component& component, std::string_view componentType, std::string_view problem)
{
    const std::string message =
        std::string(componentType) + " '" + component.GetGameObject().Name() + "' " + std::string(problem);
    // Logged before the throw, so the entry exists even if a caller catches the exception.
    engine::Log::Error(message, &component);
    throw engine::ConfigurationError(message);
}

} // namespace Quorvane::Helpers
