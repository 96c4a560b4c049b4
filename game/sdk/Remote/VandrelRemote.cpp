#include "game/sdk/Remote/VandrelRemote.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void VandrelRemote::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_remoteConfigAllGameWeatherEnabled", _remoteConfigAllGameWeatherEnabled);
    visitor("_remoteConfigBlockUserUpperJoystickInput", _remoteConfigBlockUserUpperJoystickInput);
    visitor("_remoteConfigAutoShowRvVariant", _remoteConfigAutoShowRvVariant);
    visitor("_remoteConfigEnableEnemyRaidBows", _remoteConfigEnableEnemyRaidBows);
}

void VandrelRemote::LoadRemote()
{
    _allGameWeatherEnabled = _remoteConfigAllGameWeatherEnabled;
    _blockUserUpperJoystickInput = _remoteConfigBlockUserUpperJoystickInput;
    _autoShowRvVariant = _remoteConfigAutoShowRvVariant;
    _enableRaidEnemyBows = _remoteConfigEnableEnemyRaidBows;
    engine::Log::Message("REMOTE LOADED", this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
