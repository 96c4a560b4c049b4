/*
 * Tweens the local position, rotation and scale of one transform. StartAnimation picks the
 * duration, resets the clock and applies the start pose; Update then has to be called with the
 * frame time, waits out the delay and moves a normalised time from 0 to 1. Finish sets the exact
 * end pose and calls the ended action. StartAnimation must come first, since it also prepares the
 * quaternions used for rotation. Without a target the clock still runs and the ended action is
 * still called.
 */
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Helpers
{

// The other three curves are copied from the XZ curve, which therefore has to be declared before
// them in the class.
UberTransformLocalAnimation::UberTransformLocalAnimation()
    : _positionCurveXZ(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)), _positionCurveY(_positionCurveXZ),
      _rotationCurve(_positionCurveXZ), _scaleCurve(_positionCurveXZ)
{
}

void UberTransformLocalAnimation::StartAnimation()
{
    // Drawn anew at each start, so repeated runs differ in length unless both ends of the range
    // are equal.
    _animationTime = engine::Random::Range(_animationTimeRange.x, _animationTimeRange.y);
    _passedT = 0.0f;
    _delayPassedTime = 0.0f;
    _delayEnded = false;
    _initialized = true;

    // Converted once per start, not per frame.
    _startRotationQuaternion = engine::Quat::Euler(_startRotation);
    _targetRotationQuaternion = engine::Quat::Euler(_targetRotation);

    engine::Transform* target = _transformTarget.Get();
    if (!target)
        return;
    // Applied at once and not after the delay, so the target waits in its start pose. Parts
    // switched off keep the values the transform has.
    if (_updatePosition)
        target->SetLocalPosition(_startLocalPosition);
    if (_updateRotation)
        target->SetLocalRotation(_startRotationQuaternion);
    if (_updateScale)
        target->SetLocalScale(_startScale);
}

void UberTransformLocalAnimation::Update(float deltaTime)
{
    // The frame that passes the delay counts in full for the tween. With a delay of 0.5, a
    // duration of 1 and frames of 0.2, the first two frames wait; the third reaches 0.6 and moves
    // the normalised time to 0.2, not 0.1.
    _delayPassedTime += deltaTime;
    if (_delayPassedTime < _delay)
        return;

    if (!_delayEnded)
    {
        // Done once per start, so a target switched off by other code during the tween is not
        // switched on again each frame.
        _delayEnded = true;
        if (_activateIfDisabled)
            if (engine::Transform* target = _transformTarget.Get())
                target->GetGameObject().SetActive(true);
    }

    // A zero duration (a range of 0 to 0) ends in the first running frame instead of dividing by zero.
    _passedT += _animationTime > 0.0f ? deltaTime / _animationTime : 1.0f;
    UpdateTransformation(_passedT);
    // The clock does not stop itself: another Update after the end would finish again and repeat
    // the ended action, so whoever drives the tween has to stop calling it.
    if (_passedT >= 1.0f)
        Finish();
}

void UberTransformLocalAnimation::UpdateTransformation(float passedT)
{
    engine::Transform* target = _transformTarget.Get();
    if (!target)
        return;

    if (_updatePosition)
    {
        // Height has its own curve, so the path can arc while the ground movement stays even. From
        // y 0 to y 2, a curve value of 0.5 gives 1 and a value of 1.2 overshoots to 2.4.
        const float xz = _positionCurveXZ.Evaluate(passedT);
        const float y = _positionCurveY.Evaluate(passedT);
        const engine::Vector3 delta = _targetLocalPosition - _startLocalPosition;
        target->SetLocalPosition(engine::Vector3{_startLocalPosition.x + delta.x * xz,
                                                 _startLocalPosition.y + delta.y * y,
                                                 _startLocalPosition.z + delta.z * xz});
    }

    if (_updateRotation)
    {
        const float g = _rotationCurve.Evaluate(passedT);
        // The quaternion branch blends two orientations, so 0 to 360 degrees shows no turn there,
        // as both ends are the same orientation. With Euler angles, a curve value of 0.5 gives
        // 180.
        if (_useEulerAngles)
            // Turns through the full difference of the angles: 0 to 360 is a whole revolution.
            target->SetLocalRotation(engine::Quat::Euler(_startRotation + (_targetRotation - _startRotation) * g));
        else
            target->SetLocalRotation(
                engine::Quat::LerpUnclamped(_startRotationQuaternion, _targetRotationQuaternion, g));
    }

    if (_updateScale)
        target->SetLocalScale(_startScale + (_targetScale - _startScale) * _scaleCurve.Evaluate(passedT));
}

void UberTransformLocalAnimation::Finish()
{
    // The last step usually overshoots, for example to 1.07; evaluating the curves again at
    // exactly 1 makes the end pose independent of the frame rate.
    _passedT = 1.0f;
    UpdateTransformation(1.0f);

    // The disable flag wins when both are set: the target appears after the delay and vanishes at
    // the end. With neither set, its active state is left alone.
    if (_activateIfDisabled || _disableOnAnimationEnd)
        if (engine::Transform* target = _transformTarget.Get())
            target->GetGameObject().SetActive(!_disableOnAnimationEnd);

    // Called last, when pose and active state are final, so the action can start the tween again
    // without having its start pose overwritten here.
    if (_animationEndedAction)
        _animationEndedAction(*this);
}

UberTransformLocalAnimation UberTransformLocalAnimation::CreateCopy() const
{
    // The copy has a clock of its own, not that of a running tween, and needs its own
    // StartAnimation. It shares the target, so playing both at once makes them write to the same
    // transform.
    UberTransformLocalAnimation copy;
    copy._transformTarget = _transformTarget;
    copy._animationEndedAction = _animationEndedAction;
    copy._animationTimeRange = _animationTimeRange;
    copy._delay = _delay;

    copy._updatePosition = _updatePosition;
    copy._startLocalPosition = _startLocalPosition;
    copy._targetLocalPosition = _targetLocalPosition;
    copy._positionCurveXZ = _positionCurveXZ;
    copy._positionCurveY = _positionCurveY;

    copy._updateRotation = _updateRotation;
    copy._useEulerAngles = _useEulerAngles;
    copy._startRotation = _startRotation;
    copy._targetRotation = _targetRotation;
    copy._rotationCurve = _rotationCurve;

    copy._updateScale = _updateScale;
    copy._startScale = _startScale;
    copy._targetScale = _targetScale;
    copy._scaleCurve = _scaleCurve;
    return copy;
}

void UberTransformLocalAnimation::Reflect(engine::FieldVisitor& visitor)
{
    // Settings only: the clock, the prepared quaternions and the ended action are not visited, so
    // code has to set the action itself.
    visitor("_transformTarget", _transformTarget);
    visitor("_activateIfDisabled", _activateIfDisabled);
    visitor("_disableOnAnimationEnd", _disableOnAnimationEnd);
    visitor("_animationTimeRange", _animationTimeRange);
    visitor("_delay", _delay);
    visitor("_updatePosition", _updatePosition);
    visitor("_startLocalPosition", _startLocalPosition);
    visitor("_targetLocalPosition", _targetLocalPosition);
    visitor("_positionCurveXZ", _positionCurveXZ);
    visitor("_positionCurveY", _positionCurveY);
    visitor("_updateRotation", _updateRotation);
    visitor("_useEulerAngles", _useEulerAngles);
    visitor("_startRotation", _startRotation);
    visitor("_targetRotation", _targetRotation);
    visitor("_rotationCurve", _rotationCurve);
    visitor("_updateScale", _updateScale);
    visitor("_startScale", _startScale);
    visitor("_targetScale", _targetScale);
    visitor("_scaleCurve", _scaleCurve);
}

} // namespace Quorvane::Helpers
