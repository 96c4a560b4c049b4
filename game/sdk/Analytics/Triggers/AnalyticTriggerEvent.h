/*
 * Declares a trigger that waits on the entry event of a PlayerTrigger and reports through
 * AdditionalAnalyticEvent.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when the hero first enters its trigger volume.
class AnalyticTriggerEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnFirstItemEntered(Characters::Player& player);

    // Must be set before OnInitialized, which dereferences it without a check; CheckConfigured
    // raises the error for an empty one.
    engine::Ref<Triggers::PlayerTrigger> _trigger;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
