/*
 * Turns a transform about its local X axis toward the X tilt of a target, smoothing the angle over
 * time. Start caches the transform and its parent, and Update works from those, carrying the angle
 * and its velocity from frame to frame.
 */
#include "game/characters/Animation/TransformMoveToLocalTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/MathExtensions.h"

#include <cmath>

namespace Quorvane::Characters
{

void TransformMoveToLocalTarget::Start()
{
    _transform.Reset(&GetTransform());
    // Read once, so a later change of parent is not followed.
    _parent.Reset(GetTransform().Parent());
}

void TransformMoveToLocalTarget::Update()
{
    const engine::Transform* target = _targetToReach.Get();
    engine::Transform* transform = _transform.Get();
    if (!target || !transform)
        return;
    const engine::Transform* parent = _parent.Get();
    const engine::Quaternion inParent =
        parent ? Helpers::MathExtensions::WorldRotationToLocal(target->Rotation(), *parent) : target->Rotation();
    const float targetAngle = engine::Quat::ToEuler(inParent).x;
    // Taking the wrapped difference avoids a long turn: from 10 toward 350 the difference is -20,
    // so the smoothing heads for -10. The stored angle is not wrapped and may leave the 0 to 360
    // range.
    const float delta = engine::Mathf::DeltaAngle(_currentRotation, targetAngle);
    _currentRotation = engine::Mathf::SmoothDamp(_currentRotation, _currentRotation + delta, _rotationVelocity,
                                                 _rotateSmoothTime, engine::Time::DeltaTime());
    // Only the rotation written out snaps to none; the small angle stays stored, so the smoothing
    // continues from it.
    if (std::abs(_currentRotation) < NAN_TRESHOLD)
        transform->SetLocalRotation(engine::Quat::Identity);
    else
        transform->SetLocalRotation(engine::Quat::AngleAxis(_currentRotation, engine::Vector3{1.0f, 0.0f, 0.0f}));
}

void TransformMoveToLocalTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetToReach", _targetToReach);
    visitor("_rotateSmoothTime", _rotateSmoothTime);
}

} // namespace Quorvane::Characters
