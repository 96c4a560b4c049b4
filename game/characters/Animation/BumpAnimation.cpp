/*
 * Tilts a bone for a short time after a bump, then switches itself off. OnBumped drops weak bumps,
 * computes the target tilt and turns per-frame work on; AfterAnimationUpdate blends toward the
 * target on top of the pose until the time is up. SetNewCharacter has to come before Initialize,
 * which subscribes to the character it finds.
 */
#include "game/characters/Animation/BumpAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include <cmath>

namespace Quorvane::Characters
{

namespace
{
constexpr engine::Quaternion Upright{1.0f, 0.0f, 0.0f, 0.0f};
}

void BumpAnimation::SetNewCharacter(Character& character)
{
    _character.Reset(&character);
}

void BumpAnimation::Initialize()
{
    SetEnabled(false);
    if (!_character || _subscribed)
        return;
    _character->Bumped.Subscribe(this, &BumpAnimation::OnBumped);
    _subscribed = true;
}

void BumpAnimation::OnBumped(Character& character, const engine::Vector3& bumpOrigin,
                             const engine::Vector3& bumpVelocity, IPositionProvider*)
{
    const float speed = engine::Vec::Magnitude(bumpVelocity);
    // `_lastBumpPower` holds the raw speed of the running bump, not the computed power. During a
    // tilt from a bump at 6, one at 4 is ignored and one at 6 or more starts anew.
    if (speed < _minVelocityToBump || speed < _lastBumpPower)
        return;
    _lastBumpPower = speed;
    const engine::Vector3 direction = engine::Vec::Normalized(character.InverseTransformPoint(bumpOrigin));
    const CharacterMovementBase* movement = character.Movement();
    const float power = CalculateBumpPower(bumpVelocity, movement ? movement->PositionDelta() : engine::Vector3{0.0f});
    // Starting from the tilt shown now keeps the bone from jumping when one bump interrupts
    // another.
    _startRotation = _currentRotation;
    _originalStartRotation = _currentRotation;
    // A bump from straight along local x with power 0.8 and the default 40 degrees asks for 32
    // degrees about y.
    _targetRotation =
        engine::Quat::Euler(0.0f, direction.x * power * _maxBumpAngle, direction.z * power * _maxBumpAngle);
    _passedTime = 0.0f;
    SetEnabled(true);
}

float BumpAnimation::CalculateBumpPower(const engine::Vector3& bumpVelocity,
                                        const engine::Vector3& characterVelocity) const
{
    const float bumpSpeed = engine::Vec::Magnitude(bumpVelocity);
    const float ownSpeed = engine::Vec::Magnitude(characterVelocity);
    if (bumpSpeed <= 0.0f)
        return ownSpeed / _velocityToMaxBump;
    // With the default 10, moving at 3 head-on into a bump of 5 gives -3 along it, so |5 + 3| / 10
    // = 0.8; moving with the bump at 3 gives 0.2.
    const float ownAlongBump =
        ownSpeed * std::cos(engine::Vec::Angle(bumpVelocity, characterVelocity) * engine::Mathf::Deg2Rad);
    return std::abs(bumpSpeed - ownAlongBump) / _velocityToMaxBump;
}

void BumpAnimation::AfterAnimationUpdate()
{
    _passedTime += engine::Time::DeltaTime();
    // A time of zero counts as finished, which avoids the division and ends the tilt on its first
    // frame.
    const float t = _animationTime > 0.0f ? engine::Mathf::Clamp01(_passedTime / _animationTime) : 1.0f;
    _currentRotation = engine::Quat::LerpUnclamped(_startRotation, _targetRotation, _rotaionCurve.Evaluate(t));
    _startRotation = engine::Quat::Lerp(_originalStartRotation, Upright, t);
    if (engine::Transform* bone = _boneToRotate.Get())
        bone->SetLocalRotation(bone->LocalRotation() * _currentRotation);
    if (_passedTime < _animationTime)
        return;
    // Back to the minimum, so the next bump no longer has to match the finished one.
    _lastBumpPower = _minVelocityToBump;
    SetEnabled(false);
}

void BumpAnimation::OnDestroy()
{
    if (_subscribed && _character)
        _character->Bumped.UnsubscribeAll(this);
    _subscribed = false;
}

void BumpAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_boneToRotate", _boneToRotate);
    visitor("_rotaionCurve", _rotaionCurve);
    visitor("_animationTime", _animationTime);
    visitor("_minVelocityToBump", _minVelocityToBump);
    visitor("_velocityToMaxBump", _velocityToMaxBump);
    visitor("_maxBumpAngle", _maxBumpAngle);
}

} // namespace Quorvane::Characters
