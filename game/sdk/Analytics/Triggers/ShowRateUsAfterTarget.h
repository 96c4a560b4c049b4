#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

class IGameAnalytics;

// Asks for the rate popup `_delayBeforeShowPopUp` seconds after a chosen step completes, once per installation:
// the global bool "rate_us_showed" holds whether it was asked with the SDK up. Without the SDK it is asked again
// the next time the step completes (in a later run). The wait is dropped with the scene.
class ShowRateUsAfterTarget final : public engine::Component
{
public:
    static constexpr const char* RATE_US_SHOWED = "rate_us_showed";

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetCompleted(Level::Progression::ProgressTarget& target);
    void ShowPopUp();

    engine::Ref<Level::Progression::ProgressTarget> _showAfterTarget;
    // [Units: s of scaled time] [Limit: >= 0]
    float _delayBeforeShowPopUp = 3.0f;
    engine::Ref<IGameAnalytics> _gameAnalyics;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    bool _showed = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
