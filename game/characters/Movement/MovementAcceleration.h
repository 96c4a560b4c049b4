#pragma once

#include "engine/core/Ref.h"

namespace Quorvane::Characters
{

class MovementData;

// The hero's speed ramp: a multiplier of 0 at a standstill and 1 at full speed, moved linearly toward its
// target over a time taken from the movement data. A ramp of no duration (nothing left to cover, or a time of
// 0) stands at its target at once, also on a frame of zero time.
class MovementAcceleration
{
public:
    static constexpr float MaxMultiplier = 1.0f;
    static constexpr float MinMultiplier = 0.0f;

    MovementAcceleration() = default;
    MovementAcceleration(MovementData* normalMovementData, MovementData* sprintMovementData);

    // The data whose acceleration and deceleration times the ramps take; null data gives ramps of no duration.
    void SetMovementData(MovementData* normalMovementData, MovementData* sprintMovementData);

    // False when already ramping up to 1; else starts from the current value, over the part of the normal
    // AccelerationTime that is left.
    bool TryStartAcceleration();
    // False when already ramping down to 0; else starts over the full DecelerationTime of the sprint data while
    // sprinting, of the normal data otherwise.
    bool TryStartDeceleration(bool isSprinting);
    // False when that is already the target; else starts from the current value over |target - current| x time.
    // [Units: s for time]
    bool SetTargetMultiplier(float target, float time);
    // [Units: s] [Limit: >= 0]
    void UpdateAcceleration(float deltaTime);

    // 0..1.
    float SpeedMultiplier() const { return _speedMultiplier; }
    float TargetMultiplier() const { return _targetMultiplier; }
    bool IsZero() const { return _speedMultiplier == MinMultiplier; }
    bool IsFullSpeed() const { return _speedMultiplier == MaxMultiplier; }

private:
    void StartRamp(float target, float duration);

    engine::Ref<MovementData> _normalMovementData;
    engine::Ref<MovementData> _sprintMovementData;
    float _speedMultiplier = MinMultiplier;
    float _startMultiplyer = MinMultiplier;
    float _targetMultiplier = MinMultiplier;
    float _timeToReachTarget = 0.0f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::Characters
