#include "game/core/ServiceLocator/LevelServices.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Core
{

engine::Ref<LevelServices> LevelServices::_instance;

bool LevelServices::InitializeLocator()
{
    if (_instance)
        throw std::runtime_error(std::string(MoreThanOneMessage));
    _instance = engine::Ref<LevelServices>(this);
    return true;
}

} // namespace Quorvane::Core
