#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"

namespace Quorvane::WorldResources
{
class AllGameWorldResources;
}

namespace Quorvane::MetaStorages
{

// The scene's game-wide inventory: every character, the HUD and the progression use it. Its counts are the sums
// over its local storages; each change is saved at once in the global scope.
class IMainMetaStorage : public IMetaStorage, public ILevelService
{
public:
    // The game's catalogue; null before Construct.
    virtual WorldResources::AllGameWorldResources* AllGameResources() const = 0;
};

} // namespace Quorvane::MetaStorages
