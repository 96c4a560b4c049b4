/*
 * Copies four switches from the SDK's configuration into members, so the getters answer from that
 * copy and not from the configuration itself.
 */
#include "game/sdk/Remote/VandrelRemote.h"

#include "engine/core/Log.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/Contracts/RemoteGameConfig.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void VandrelRemote::LoadRemote()
{
    const RemoteGameConfig& remote = PexiloSpace::PexiloManager::remoteConfig();
    _allGameWeatherEnabled = remote.AllGameWeatherEnabled;
    _blockUserUpperJoystickInput = remote.BlockUserUpperJoystickInput;
    _autoShowRvVariant = remote.AutoShowRvVariant;
    // The word order differs between the two sides: EnableEnemyRaidBows there is
    // EnableRaidEnemyBows here.
    _enableRaidEnemyBows = remote.EnableEnemyRaidBows;
    engine::Log::Message("REMOTE LOADED", this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
