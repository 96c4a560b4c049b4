/*
 * Declares a trigger that ties the hooks of AdditionalAnalyticEvent to one chest's Opened event.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Environment::Chests
{
class Chest;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when its chest opens.
class AnalyticChestEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    // Also called from OnChestOpened just before the report, and does nothing when _targetChest is
    // empty.
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnChestOpened(Environment::Chests::Chest& chest);

    engine::Ref<Environment::Chests::Chest> _targetChest;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
