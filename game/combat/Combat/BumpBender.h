#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane
{

// Tilts a hit object (a barrel, a dummy) away from the blow and lets it swing back along a curve. The
// forward-backward tilt always takes the full angle; the sideways one scales with the bump's speed, uncapped.
class BumpBender
{
public:
    // Remembers the visual's rest rotation and its parent, the frame hits are measured in.
    void Initialize();
    // Bumps slower than the minimum are ignored (equal is enough); a tilt in progress continues from its pose.
    void StartBump(const engine::Vector3& bumpOrigin, const engine::Vector3& bumpVelocity);
    // [Units: s]
    void UpdateBump(float deltaTime);
    bool IsBending() const { return _enabled; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::Transform> _targetToRotate;
    engine::AnimationCurve _rotaionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // [Units: s] [Limit: > 0]
    float _animationTime = 0.5f;
    // [Units: wu/s]
    float _minVelocityToBump = 1.0f;
    // The bump speed of the full sideways tilt. [Units: wu/s] [Limit: > 0]
    float _velocityToMaxBump = 10.0f;
    // [Units: degrees]
    float _maxBumpAngle = 40.0f;
    engine::Ref<engine::Transform> _targetParent;
    float _passedTime = 0.0f;
    bool _enabled = false;
    engine::Quaternion _defaultRotation = engine::Quat::Identity;
    engine::Quaternion _originalStartRotation = engine::Quat::Identity;
    engine::Quaternion _currentRotation = engine::Quat::Identity;
    engine::Quaternion _startRotation = engine::Quat::Identity;
    engine::Quaternion _targetRotation = engine::Quat::Identity;
};

} // namespace Quorvane
