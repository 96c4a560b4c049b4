/*
 * Ramps a speed multiplier linearly between its value at the time of the request and a target. The
 * request methods choose target and duration and hand them to StartRamp; UpdateAcceleration then
 * moves the value along. Asking again for the current target changes nothing, so requests may be
 * repeated each frame.
 */
#include "game/characters/Movement/MovementAcceleration.h"

#include "engine/math/Mathf.h"
#include "game/characters/Movement/Contracts/MovementData.h"

#include <cmath>

namespace Quorvane::Characters
{

MovementAcceleration::MovementAcceleration(MovementData* normalMovementData, MovementData* sprintMovementData)
{
    SetMovementData(normalMovementData, sprintMovementData);
}

void MovementAcceleration::SetMovementData(MovementData* normalMovementData, MovementData* sprintMovementData)
{
    _normalMovementData.Reset(normalMovementData);
    _sprintMovementData.Reset(sprintMovementData);
}

bool MovementAcceleration::TryStartAcceleration()
{
    if (_targetMultiplier == MaxMultiplier)
        return false;
    const MovementData* data = _normalMovementData.Get();
    // With an AccelerationTime of 0.4 s and the multiplier at 0.25, the ramp takes 0.75 x 0.4 =
    // 0.3 s, the same slope as from a standstill.
    StartRamp(MaxMultiplier, std::abs(MaxMultiplier - _speedMultiplier) * (data ? data->AccelerationTime() : 0.0f));
    return true;
}

bool MovementAcceleration::TryStartDeceleration(bool isSprinting)
{
    if (_targetMultiplier == MinMultiplier)
        return false;
    const MovementData* data = isSprinting ? _sprintMovementData.Get() : _normalMovementData.Get();
    // The time is not scaled by what is left: slowing from 0.5 takes as long as from 1, at half
    // the slope.
    StartRamp(MinMultiplier, data ? data->DecelerationTime() : 0.0f);
    return true;
}

bool MovementAcceleration::SetTargetMultiplier(float target, float time)
{
    if (target == _targetMultiplier)
        return false;
    StartRamp(target, std::abs(target - _speedMultiplier) * time);
    return true;
}

void MovementAcceleration::UpdateAcceleration(float deltaTime)
{
    _passedTime += deltaTime;
    // A ramp of no duration has nothing to cover: 0 / 0 on a paused frame would spread NaN into the speed.
    const float progress = _timeToReachTarget > 0.0f ? engine::Mathf::Clamp01(_passedTime / _timeToReachTarget) : 1.0f;
    // Once through, exactly the target: IsZero and IsFullSpeed compare exactly.
    _speedMultiplier =
        progress >= 1.0f ? _targetMultiplier : _startMultiplyer + (_targetMultiplier - _startMultiplyer) * progress;
}

void MovementAcceleration::StartRamp(float target, float duration)
{
    // Starting from the present value keeps the speed from jumping when a ramp is reversed
    // halfway.
    _startMultiplyer = _speedMultiplier;
    _targetMultiplier = target;
    _passedTime = 0.0f;
    _timeToReachTarget = duration;
}

} // namespace Quorvane::Characters
