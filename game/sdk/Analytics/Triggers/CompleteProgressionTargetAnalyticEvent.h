/*
 * Declares a trigger whose hooks watch the Completed event of one progression target.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when its progression step completes.
class CompleteProgressionTargetAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Needs _targetToComplete to be set, since the subscription is made through it unchecked.
    void OnInitialized() override;
    // Accepts an empty target, and is also the first step of OnTargetCompleted.
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnTargetCompleted(Level::Progression::ProgressTarget& target);

    engine::Ref<Level::Progression::ProgressTarget> _targetToComplete;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
