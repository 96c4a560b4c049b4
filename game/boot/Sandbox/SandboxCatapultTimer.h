#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Environment::Catapults
{
class Catapult;
}

namespace Quorvane::Boot
{

// The boss sandbox's siege: launches its catapult every few seconds, the first launch one period after the start.
class SandboxCatapultTimer final : public engine::Component
{
public:
    int LaunchCount() const { return _launchCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A missing catapult or a period of 0 or less is a configuration error naming the timer.
    void Start() override;
    void Update() override;

private:
    engine::Ref<Environment::Catapults::Catapult> _catapult;
    // [Units: s]
    float _launchPeriod = 4.0f;
    float _passedTime = 0.0f;
    int _launchCount = 0;
};

} // namespace Quorvane::Boot
