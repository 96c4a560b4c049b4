#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

#include <functional>
#include <utility>

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Helpers
{

// A tween of one object's local position, rotation and scale between a start and a target pose, each channel
// shaped by its own curve, with a random duration and optional activation of the object. Owners start it,
// advance it from their per-frame work and stop updating it once its end callback has come.
class UberTransformLocalAnimation
{
public:
    using AnimationEndedAction = std::function<void(UberTransformLocalAnimation&)>;

    UberTransformLocalAnimation();

    void StartAnimation();
    // Keeps finishing (and calling the end callback) on every update past the end: owners stop updating.
    void Update(float deltaTime);
    // Applies the pose at a normalised progress; the curves may overshoot.
    void UpdateTransformation(float passedT);
    // Ends at once on the exact end pose.
    void Finish();

    // One slot, not a multicast event: a new action replaces the earlier one.
    void SetOnAnimationEndedAction(AnimationEndedAction action) { _animationEndedAction = std::move(action); }
    void ClearEvents() { _animationEndedAction = nullptr; }

    // Same target, end callback, timing and channels; the activation flags stay off in the copy.
    UberTransformLocalAnimation CreateCopy() const;

    engine::Transform* TransformTarget() const { return _transformTarget.Get(); }
    void SetTransformTarget(engine::Transform* target) { _transformTarget.Reset(target); }
    bool ActivateIfDisabled() const { return _activateIfDisabled; }
    void SetActivateIfDisabled(bool value) { _activateIfDisabled = value; }
    bool DisableOnAnimationEnd() const { return _disableOnAnimationEnd; }
    void SetDisableOnAnimationEnd(bool value) { _disableOnAnimationEnd = value; }
    const engine::Vector2& AnimationTimeRange() const { return _animationTimeRange; }
    void SetAnimationTimeRange(const engine::Vector2& range) { _animationTimeRange = range; }
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }

    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool value) { _updatePosition = value; }
    const engine::AnimationCurve& PositionCurveXZ() const { return _positionCurveXZ; }
    // A copied curve reuses the keys' storage: movers that swap curve sets on every flight allocate nothing.
    void SetPositionCurveXZ(const engine::AnimationCurve& curve) { _positionCurveXZ = curve; }
    void SetPositionCurveXZ(engine::AnimationCurve&& curve) { _positionCurveXZ = std::move(curve); }
    const engine::AnimationCurve& PositionCurveY() const { return _positionCurveY; }
    void SetPositionCurveY(const engine::AnimationCurve& curve) { _positionCurveY = curve; }
    void SetPositionCurveY(engine::AnimationCurve&& curve) { _positionCurveY = std::move(curve); }
    const engine::Vector3& StartLocalPosition() const { return _startLocalPosition; }
    void SetStartLocalPosition(const engine::Vector3& position) { _startLocalPosition = position; }
    const engine::Vector3& TargetLocalPosition() const { return _targetLocalPosition; }
    void SetTargetLocalPosition(const engine::Vector3& position) { _targetLocalPosition = position; }

    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }
    bool UseEulerAngles() const { return _useEulerAngles; }
    void SetUseEulerAngles(bool value) { _useEulerAngles = value; }
    const engine::AnimationCurve& RotationCurve() const { return _rotationCurve; }
    void SetRotationCurve(const engine::AnimationCurve& curve) { _rotationCurve = curve; }
    void SetRotationCurve(engine::AnimationCurve&& curve) { _rotationCurve = std::move(curve); }
    // Euler angles in degrees.
    const engine::Vector3& StartRotation() const { return _startRotation; }
    void SetStartRotation(const engine::Vector3& degrees) { _startRotation = degrees; }
    const engine::Vector3& TargetRotation() const { return _targetRotation; }
    void SetTargetRotation(const engine::Vector3& degrees) { _targetRotation = degrees; }

    bool UpdateScale() const { return _updateScale; }
    void SetUpdateScale(bool value) { _updateScale = value; }
    const engine::AnimationCurve& ScaleCurve() const { return _scaleCurve; }
    void SetScaleCurve(const engine::AnimationCurve& curve) { _scaleCurve = curve; }
    void SetScaleCurve(engine::AnimationCurve&& curve) { _scaleCurve = std::move(curve); }
    const engine::Vector3& StartScale() const { return _startScale; }
    void SetStartScale(const engine::Vector3& scale) { _startScale = scale; }
    const engine::Vector3& TargetScale() const { return _targetScale; }
    void SetTargetScale(const engine::Vector3& scale) { _targetScale = scale; }

    // The duration drawn at the last start.
    float AnimationTime() const { return _animationTime; }
    float PassedT() const { return _passedT; }
    // A tween never started counts as completed.
    bool IsCompleted() const { return _passedT >= 1.0f; }
    bool Initialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::Transform> _transformTarget;
    bool _activateIfDisabled = false;
    bool _disableOnAnimationEnd = false;
    engine::Vector2 _animationTimeRange{0.5f, 0.5f};
    float _delay = 0.0f;

    bool _updatePosition = false;
    engine::Vector3 _startLocalPosition{0.0f};
    engine::Vector3 _targetLocalPosition{0.0f};
    engine::AnimationCurve _positionCurveXZ;
    engine::AnimationCurve _positionCurveY;

    bool _updateRotation = false;
    bool _useEulerAngles = false;
    engine::Vector3 _startRotation{0.0f};
    engine::Vector3 _targetRotation{0.0f};
    engine::AnimationCurve _rotationCurve;

    bool _updateScale = false;
    engine::Vector3 _startScale{0.001f};
    engine::Vector3 _targetScale{1.0f};
    engine::AnimationCurve _scaleCurve;

    engine::Quaternion _startRotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _targetRotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float _animationTime = 0.0f;
    bool _initialized = false;
    float _passedT = 1.0f;
    float _delayPassedTime = 0.0f;
    bool _delayEnded = false;
    AnimationEndedAction _animationEndedAction;
};

} // namespace Quorvane::Helpers
