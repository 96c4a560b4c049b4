#include "game/sdk/Remote/RemoteActions/SetActiveBowmans.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement::RemoteActions
{

void SetActiveBowmans::Start()
{
    // Without the service (its error is logged) the switch reads as off, as it does before LoadRemote.
    const IGameRemote* remote = ProjectServices::GetService<IGameRemote>();
    GetGameObject().SetActive(remote != nullptr && remote->EnableRaidEnemyBows());
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement::RemoteActions
