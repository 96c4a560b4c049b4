/*
 * Turns a blow into a tilt that is blended in over time. Initialize must come first, since it
 * stores the rest rotation each pose is built on; StartBump sets the goal and UpdateBump moves
 * towards it every frame.
 */
#include "game/combat/Combat/BumpBender.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace Quorvane
{

void BumpBender::Initialize()
{
    engine::Transform* target = _targetToRotate.Get();
    if (!target)
        return;
    _defaultRotation = target->LocalRotation();
    _targetParent.Reset(target->Parent());
}

void BumpBender::StartBump(const engine::Vector3& bumpOrigin, const engine::Vector3& bumpVelocity)
{
    const float speed = engine::Vec::Magnitude(bumpVelocity);
    if (speed < _minVelocityToBump || !_targetToRotate)
        return;
    const engine::Transform* parent = _targetParent.Get();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(bumpOrigin) : bumpOrigin;
    const float length = engine::Vec::Magnitude(local);
    // A hit right at the parent's origin has no direction and gives a zero tilt.
    const engine::Vector3 direction = length <= 0.00001f ? engine::Vector3{0.0f} : local / length;
    _startRotation = _currentRotation;
    // Stays fixed during the bump, while _startRotation is faded from it anew each frame.
    _originalStartRotation = _currentRotation;
    // With a full speed of 10 and an angle of 40, a hit at local +x with speed 5 tilts 20 degrees
    // about z, with speed 20 it tilts 80; a hit at +z gives -40 about x at any speed.
    _targetRotation = engine::Quat::Euler(_maxBumpAngle * -direction.z, 0.0f,
                                          direction.x * (speed / _velocityToMaxBump) * _maxBumpAngle);
    _passedTime = 0.0f;
    _enabled = true;
}

void BumpBender::UpdateBump(float deltaTime)
{
    if (!_enabled)
        return;
    engine::Transform* target = _targetToRotate.Get();
    if (!target)
    {
        _enabled = false;
        return;
    }
    _passedTime += deltaTime;
    const float t = engine::Mathf::Clamp01(_passedTime / _animationTime);
    // Curve value 0 gives the start pose and 1 the full tilt; values beyond 1 overshoot, as the
    // blend is not clamped. The start pose fades to rest meanwhile, so a curve returning to 0
    // brings the object back.
    _currentRotation = engine::Quat::LerpUnclamped(_startRotation, _targetRotation, _rotaionCurve.Evaluate(t));
    _startRotation = engine::Quat::Lerp(_originalStartRotation, engine::Quat::Identity, t);
    target->SetLocalRotation(_defaultRotation * _currentRotation);
    if (_passedTime >= _animationTime)
        _enabled = false;
}

void BumpBender::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_targetToRotate", _targetToRotate);
    visitor("_rotaionCurve", _rotaionCurve);
    visitor("_animationTime", _animationTime);
    visitor("_minVelocityToBump", _minVelocityToBump);
    visitor("_velocityToMaxBump", _velocityToMaxBump);
    visitor("_maxBumpAngle", _maxBumpAngle);
}

} // namespace Quorvane
