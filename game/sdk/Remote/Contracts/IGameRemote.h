#pragma once

#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's switches set from the maker's remote configuration. They are copied once, at boot, and only when the
// SDK started in time; until then, and for the whole run when it did not, all four are false.
class IGameRemote : public IProjectService
{
public:
    // Level weather changes beyond the scene's default preset.
    virtual bool AllGameWeatherEnabled() const = 0;
    // The joystick takes only touches that start in the lower part of the screen.
    virtual bool BlockUserUpperJoystickInput() const = 0;
    // The variant selection preselects the first rewarded variant.
    virtual bool AutoShowRvVariant() const = 0;
    // Raids place their enemy bowmen.
    virtual bool EnableRaidEnemyBows() const = 0;
    // Copies the four switches from the remote configuration.
    virtual void LoadRemote() = 0;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
