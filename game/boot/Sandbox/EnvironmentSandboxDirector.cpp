/*
 * Runs the environment sandbox's timed show and the swing of its box. Bootstrap only checks the
 * references; Start notes the box's position and launches RunClock, a routine that changes the
 * weather, completes the step and plays the cut-scene one after another. The swing is independent
 * of that clock: FixedUpdate moves the box on a time of its own.
 */
#include "game/boot/Sandbox/EnvironmentSandboxDirector.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"

#include <cmath>
#include <numbers>

namespace Quorvane::Boot
{

void EnvironmentSandboxDirector::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_step", _step);
    visitor("_cutscene", _cutscene);
    visitor("_swingBox", _swingBox);
    visitor("_rain", _rain);
    visitor("_blendAt", _blendAt);
    visitor("_blendTime", _blendTime);
    visitor("_completeStepAt", _completeStepAt);
    visitor("_playCutsceneAt", _playCutsceneAt);
    visitor("_swingAmplitude", _swingAmplitude);
    visitor("_swingPeriod", _swingPeriod);
}

void EnvironmentSandboxDirector::Bootstrap()
{
    constexpr const char* Type = "EnvironmentSandboxDirector";
    if (!_step)
        Helpers::ThrowMisconfigured(*this, Type, "has no _step");
    if (!_cutscene)
        Helpers::ThrowMisconfigured(*this, Type, "has no _cutscene");
    if (!_swingBox)
        Helpers::ThrowMisconfigured(*this, Type, "has no _swingBox");
    if (!_rain)
        Helpers::ThrowMisconfigured(*this, Type, "has no _rain");
}

// FixedUpdate swings the box around the position noted here.
void EnvironmentSandboxDirector::Start()
{
    // The start steps run before this object is active: the clock starts with its first frame.
    if (engine::Rigidbody* box = _swingBox.Get())
        _swingCenter = box->Position();
    StartRoutine(RunClock());
}

engine::Routine EnvironmentSandboxDirector::RunClock()
{
    // The fields hold times from the start, while each wait counts from the one before, hence the
    // differences below. With 1, 2 and 6 seconds the waits are 1, 1 and 4.
    co_await engine::WaitForSeconds{_blendAt};
    // Without a weather service only the blend is left out, and the clock goes on. The routine
    // does not wait for the blend to end either.
    if (auto* weather = Core::LevelServices::GetService<Level::Weather::ILevelWeather>())
        weather->SetWeatherSmooth(*_rain, _blendTime);
    co_await engine::WaitForSeconds{_completeStepAt - _blendAt};
    // The step may have been destroyed or opened during the waits, so both are checked at this
    // moment.
    if (Level::Progression::ProgressTarget* step = _step.Get(); step && !step->IsOpened())
        step->CompleteTarget();
    co_await engine::WaitForSeconds{_playCutsceneAt - _completeStepAt};
    if (auto* player = Core::LevelServices::GetService<Level::TimelineCutscenes::ITimelineCutscenesPlayer>())
        player->Play(*_cutscene);
}

void EnvironmentSandboxDirector::FixedUpdate()
{
    engine::Rigidbody* box = _swingBox.Get();
    if (!box)
        return;
    _swingTime += engine::Time::FixedDeltaTime();
    // One full turn per period. With a period of 3 and an amplitude of 1.5 the box is at +1.5
    // after 0.75 s, back at the centre after 1.5 s and at -1.5 after 2.25 s.
    const float phase = 2.0f * std::numbers::pi_v<float> * _swingTime / _swingPeriod;
    // Worked out from the fixed centre and not from the last position, so small errors do not add
    // up to a drift.
    box->MovePosition(_swingCenter + engine::Vector3{_swingAmplitude * std::sin(phase), 0.0f, 0.0f});
}

} // namespace Quorvane::Boot
