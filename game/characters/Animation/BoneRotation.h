#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Characters
{

// One bone of a leaning chain: an angle asked of it, scaled and clamped, which it reaches smoothly and adds on
// top of the animated pose about its authored axis.
class BoneRotation
{
public:
    engine::Transform* BoneToRotate() const { return _boneToRotate.Get(); }
    // The angle the bone leans by now. [Units: degrees]
    float CurrentAngle() const { return _currentAngle; }

    // Moves the current angle one frame toward the multiplier times `totalAngleDifference`, clamped to the
    // bone's limits, and gives the rotation it adds. [Units: degrees]
    engine::Quaternion CalculateBoneRotation(float totalAngleDifference);
    // The same, put on the bone after its animated local rotation (the angle moves also without a bone).
    void UpdateBoneRotation(float totalAngleDifference);

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::Transform> _boneToRotate;
    // Weights of the Euler axes the angle turns about.
    engine::Vector3 _resultRotationAxis{0.0f, 1.0f, 0.0f};
    float _angleDifferenceMultiplyer = 1.0f;
    float _smoothTime = 0.3f;  // [Units: s]
    float _minAngle = -100.0f; // [Units: degrees]
    float _maxAngle = 100.0f;  // [Units: degrees]
    float _currentAngle = 0.0f;
    float _velocity = 0.0f;
};

} // namespace Quorvane::Characters
