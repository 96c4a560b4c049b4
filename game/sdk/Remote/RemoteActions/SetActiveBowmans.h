#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement::RemoteActions
{

// Placed on a raid's enemy bowmen: when the object starts it stays active exactly when the remote switch
// `IGameRemote::EnableRaidEnemyBows` is on, so the bowmen are gone whenever the switches were not loaded.
class SetActiveBowmans final : public engine::Component
{
protected:
    void Start() override;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement::RemoteActions
