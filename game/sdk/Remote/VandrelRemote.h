#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's remote switches. There is no remote configuration server on this platform: the configuration the
// server would give stands in the designer-set `_remoteConfig...` fields, copied by LoadRemote.
class VandrelRemote final : public engine::Component, public IGameRemote
{
public:
    bool AllGameWeatherEnabled() const override { return _allGameWeatherEnabled; }
    bool BlockUserUpperJoystickInput() const override { return _blockUserUpperJoystickInput; }
    bool AutoShowRvVariant() const override { return _autoShowRvVariant; }
    bool EnableRaidEnemyBows() const override { return _enableRaidEnemyBows; }
    void LoadRemote() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool _remoteConfigAllGameWeatherEnabled = false;
    bool _remoteConfigBlockUserUpperJoystickInput = false;
    bool _remoteConfigAutoShowRvVariant = false;
    bool _remoteConfigEnableEnemyRaidBows = false;

    bool _allGameWeatherEnabled = false;
    bool _blockUserUpperJoystickInput = false;
    bool _autoShowRvVariant = false;
    bool _enableRaidEnemyBows = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
