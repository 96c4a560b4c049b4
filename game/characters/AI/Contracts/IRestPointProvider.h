#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{

// The scene's parking places for idle workers and resting fighters.
class IRestPointProvider : public ILevelService
{
};

} // namespace Quorvane::Characters
