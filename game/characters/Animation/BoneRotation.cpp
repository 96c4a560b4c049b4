/*
 * Eases one bone's angle toward a clamped target and turns the bone by it. The angle and its
 * velocity carry over between frames, so one update stands for one frame's step.
 */
#include "game/characters/Animation/BoneRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

engine::Quaternion BoneRotation::CalculateBoneRotation(float totalAngleDifference)
{
    // With the default multiplier and limits, an input of -130 gives a target of -100.
    const float targetAngle =
        engine::Mathf::Clamp(_angleDifferenceMultiplyer * totalAngleDifference, _minAngle, _maxAngle);
    _currentAngle =
        engine::Mathf::SmoothDamp(_currentAngle, targetAngle, _velocity, _smoothTime, engine::Time::DeltaTime());
    return engine::Quat::Euler(_resultRotationAxis * _currentAngle);
}

void BoneRotation::UpdateBoneRotation(float totalAngleDifference)
{
    const engine::Quaternion added = CalculateBoneRotation(totalAngleDifference);
    // Multiplied on the right, so the lean turns in the bone's own animated frame. It builds on
    // the rotation found there and would add up if the animation did not write the bone anew each
    // frame.
    if (engine::Transform* bone = _boneToRotate.Get())
        bone->SetLocalRotation(bone->LocalRotation() * added);
}

void BoneRotation::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_boneToRotate", _boneToRotate);
    visitor("_resultRotationAxis", _resultRotationAxis);
    visitor("_angleDifferenceMultiplyer", _angleDifferenceMultiplyer);
    visitor("_smoothTime", _smoothTime);
    visitor("_minAngle", _minAngle);
    visitor("_maxAngle", _maxAngle);
}

} // namespace Quorvane::Characters
