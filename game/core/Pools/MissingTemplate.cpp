/*
 * Logs the failure and then throws a ConfigurationError with the same text, so a factory that
 * calls it never goes on with a null template.
 */
#include "game/core/Pools/MissingTemplate.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Pool
{

void ThrowMissingTemplate(std::string_view itemKind)
{
    const std::string message = "Can't Create " + std::string(itemKind) + ": Its Template Is Missing!";
    engine::Log::Error(message);
    throw engine::ConfigurationError(message);
}

} // namespace Quorvane::Pool
