#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's remote switches: copied from the SDK's remote configuration by LoadRemote, which the boot calls once,
// only when the SDK started in time. Until then, and for the whole run when it did not, all four are false (also
// the two whose remote default is true), and a later start of the SDK changes nothing.
class VandrelRemote final : public engine::Component, public IGameRemote
{
public:
    bool AllGameWeatherEnabled() const override { return _allGameWeatherEnabled; }
    bool BlockUserUpperJoystickInput() const override { return _blockUserUpperJoystickInput; }
    bool AutoShowRvVariant() const override { return _autoShowRvVariant; }
    bool EnableRaidEnemyBows() const override { return _enableRaidEnemyBows; }
    void LoadRemote() override;

private:
    bool _allGameWeatherEnabled = false;
    bool _blockUserUpperJoystickInput = false;
    bool _autoShowRvVariant = false;
    bool _enableRaidEnemyBows = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
