#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace engine
{
class Rigidbody;
}

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Level::Weather
{
class WeatherData;
}

namespace Quorvane::Boot
{

// The environment sandbox's own step, after the default bootstrap: it swings the rope's kinematic box to and fro
// along x, and on a fixed clock from the scene's start blends the weather to `_rain` (from `_blendAt`, over
// `_blendTime`), completes the door's step (`_completeStepAt`) and plays the short cut-scene (`_playCutsceneAt`).
// A missing reference is an error naming this step and the field.
class EnvironmentSandboxDirector final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine RunClock();

    engine::Ref<Level::Progression::ProgressTarget> _step;
    engine::Ref<Level::Cutscenes::TimelineCutscene> _cutscene;
    engine::Ref<engine::Rigidbody> _swingBox;
    engine::Ref<Level::Weather::WeatherData> _rain;
    // [Units: s] from the scene's start, in this order.
    float _blendAt = 1.0f;
    float _completeStepAt = 2.0f;
    float _playCutsceneAt = 6.0f;
    // [Units: s]
    float _blendTime = 3.0f;
    // [Units: wu] either side of where the box starts, and [Units: s] a full swing.
    float _swingAmplitude = 1.5f;
    float _swingPeriod = 3.0f;

    engine::Vector3 _swingCenter{0.0f};
    float _swingTime = 0.0f;
};

} // namespace Quorvane::Boot
