#pragma once

#include "game/core/Audio/Contracts/AmbientSoundType.h"
#include "game/core/Audio/Contracts/MusicType.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Audio
{

// Background music and the environment's ambient loop, for the whole run.
class IAmbientSFXPlayer : public IProjectService
{
public:
    virtual void ChangeMusicTheme(MusicType type) = 0;
    virtual void ChangeMainAmbianceTheme(AmbientSoundType type) = 0;
    // Reserved for layered ambience; they do nothing.
    virtual void AddAdditionalAmbianceTheme(AmbientSoundType type) = 0;
    virtual void RemoveAdditionalAmbianceTheme(AmbientSoundType type) = 0;
};

} // namespace Quorvane::Audio
