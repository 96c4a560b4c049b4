#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{

class Player;

// Gives the scene's hero to other services.
class IPlayerProvider : public ILevelService
{
public:
    // The scene's hero; null when none was set.
    virtual Player* GetPlayer() const = 0;
};

} // namespace Quorvane::Characters
