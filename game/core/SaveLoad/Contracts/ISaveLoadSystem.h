#pragma once

#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Core::SaveLoad
{

// The game's persistent state in two scopes: the current scene's and the global one ("GLOBAL").
class ISaveLoadSystem : public IProjectService
{
public:
    virtual IScopeData& SceneScope() = 0;
    virtual IScopeData& GlobalScope() = 0;
    // Writes pending changes at once.
    virtual void ForceSave() = 0;
};

} // namespace Quorvane::Core::SaveLoad
