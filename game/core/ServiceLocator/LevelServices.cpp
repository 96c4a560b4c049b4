/*
 * Registers a scene's level locator as the single live one, or throws before its binders run.
 */
#include "game/core/ServiceLocator/LevelServices.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Core
{

engine::Ref<LevelServices> LevelServices::_instance;

bool LevelServices::InitializeLocator()
{
    // A destroyed locator reads as empty, so the next scene's can register.
    if (_instance)
    {
        const std::string message(MoreThanOneMessage);
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    _instance = engine::Ref<LevelServices>(this);
    return true;
}

} // namespace Quorvane::Core
