#pragma once

#include "game/core/Audio/MusicType.h"
#include "game/core/ServiceLocator/IProjectService.h"

namespace Quorvane::Audio
{

// Background music and the environment's ambient loop, for the whole run.
class IAmbientSFXPlayer : public IProjectService
{
public:
    // Fades the music out and starts a track of the new theme; the current theme is ignored.
    virtual void ChangeMusicTheme(MusicType musicType) = 0;
};

} // namespace Quorvane::Audio
