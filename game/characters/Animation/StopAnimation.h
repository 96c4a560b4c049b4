#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{

class CharacterMovementBase;

// The hero's tip forward when he stops: when his movement starts to slow, a tilt grows toward the authored
// maximum, scaled by how long and how fast he walked before (full after `_moveTimeToReachFullAnimation` at full
// speed); when it speeds up again the tilt eases back. Part of the spine lean, which asks it for the rotation
// after each pose.
//
// Copies keep the authored tuning only: a copy starts idle, knowing no movement.
class StopAnimation
{
public:
    enum class AnimationState
    {
        Idle = 0,
        Stopping = 1,
    };

    StopAnimation() = default;
    StopAnimation(const StopAnimation& other) { CopyTuning(other); }
    StopAnimation& operator=(const StopAnimation& other);

    // Listens to the movement's acceleration and deceleration and starts idle, upright. Null listens to nothing.
    void Initialize(CharacterMovementBase* movement);
    // Stops listening to the movement it was initialised with, if any.
    void ClearEvents();
    // One frame of the tilt: the rotation to add to the spine after its pose. [Units: s]
    engine::Quaternion CalculateRotation(float deltaTime);
    // Deceleration started: tilts toward the maximum scaled by the walk before; nothing while already stopping.
    void StartStopAnimation(CharacterMovementBase& movement);
    // Acceleration started: eases back upright; nothing while idle.
    void StartNormalAnimation(CharacterMovementBase& movement);
    // Restarts the animation from the current rotation toward the target over `animationTime` along the curve,
    // which must outlive the animation. [Units: s]
    void SetAnimationData(AnimationState animationState, float animationTime, const engine::Quaternion& targetRotation,
                          const engine::AnimationCurve& animationCurve);

    AnimationState State() const { return _animationState; }
    const engine::Quaternion& CurrentRotation() const { return _currentRotation; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    static constexpr engine::Quaternion Upright{1.0f, 0.0f, 0.0f, 0.0f};

    void CopyTuning(const StopAnimation& other);

    float _moveTimeToReachFullAnimation = 1.0f; // [Units: s]
    float _startRotationRestoreSpeed = 10.0f;   // [Units: degrees/s]
    engine::AnimationCurve _remapCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The full tilt. [Units: Euler degrees]
    engine::Vector3 _maxStopAnimationRotation{0.0f};
    engine::AnimationCurve _stopCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _stopAnimationTime = 1.0f; // [Units: s]
    engine::AnimationCurve _returnToNormalCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _returnToNormalTime = 0.5f; // [Units: s]

    engine::Ref<CharacterMovementBase> _characterMovement; // the one listened to, for ClearEvents
    engine::Quaternion _currentRotation{Upright};
    engine::Quaternion _startRotation{Upright};
    engine::Quaternion _targetRotation{Upright};
    const engine::AnimationCurve* _animationCurve = nullptr; // one of the curves above
    float _animationTime = 0.0f;
    float _passedTime = 0.0f;
    float _moveTime = 0.0f;
    AnimationState _animationState = AnimationState::Idle;
};

} // namespace Quorvane::Characters
