/*
 * Ties a cart to a character so that it rolls along at a fixed distance and swings round smoothly
 * as he turns. SetOwner applies the owner's speed multipliers, switches the cart's colliders off
 * and starts the following; RemoveOwner reverses these. While following, AfterAnimationUpdate
 * damps the cart's rotation, derives its position from that rotation and turns the wheels by the
 * distance covered. The smoothing state in _velocity persists between frames, and
 * TeleportToTargetPosition clears it.
 */
#include "game/level/Environment/CarryableCart.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/QuaternionUtil.h"
#include "game/level/Environment/CartBody.h"
#include "game/level/Environment/CartSpeedData.h"

namespace Quorvane::Environment
{

namespace
{
constexpr const char* TypeName = "CarryableCart";
}

void CarryableCart::Initialize()
{
    // Start, SetOwner and RemoveOwner all call this, so an owner may be given before Start without
    // the body being initialised twice.
    if (_initialized)
        return;
    if (!_body)
        Helpers::ThrowMisconfigured(*this, TypeName, "has no _body");
    if (!_speedData)
        Helpers::ThrowMisconfigured(*this, TypeName, "has no _speedData");
    _initialized = true;
    _body->Initialize();
}

void CarryableCart::Start()
{
    Initialize();
    // Following here means SetOwner ran before Start; going on would equip the same owner a second
    // time.
    if (_isFollowing)
        return;
    if (Characters::Character* owner = _owner.Get())
    {
        // The designer's owner has not been slowed yet: SetOwner does it.
        _owner.Reset();
        SetOwner(*owner);
    }
    else
        SetEnabled(false);
}

void CarryableCart::SetOwner(Characters::Character& owner)
{
    Initialize();
    // The former owner is released first, so his speed multipliers and pushing pose do not outlive
    // the change. Passing the present owner runs a full release and equip.
    if (_owner)
        RemoveOwner();
    _owner.Reset(&owner);
    if (Characters::CharacterMovementBase* movement = owner.Movement())
    {
        movement->MovementSpeedMultiplier().AddMultiplier(this, _speedData->OwnerSpeedMultiplier());
        movement->RotationSpeedMultiplier().AddMultiplier(this, _speedData->OwnerRotationSpeedMultiplier());
    }
    if (Characters::CharacterAnimator* animator = owner.GetCharacterAnimator())
        animator->SetIsPushing(true);
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (collider)
            collider->SetEnabled(false);
    _body->AnimateToEquipped();
    SetFollowing(true);
}

void CarryableCart::RemoveOwner()
{
    Initialize();
    // An owner already gone has nothing to restore, but the body, colliders and following state
    // are still reset below.
    if (Characters::Character* owner = _owner.Get())
    {
        if (Characters::CharacterMovementBase* movement = owner->Movement())
        {
            movement->MovementSpeedMultiplier().RemoveMultiplier(this);
            movement->RotationSpeedMultiplier().RemoveMultiplier(this);
        }
        if (Characters::CharacterAnimator* animator = owner->GetCharacterAnimator())
            animator->SetIsPushing(false);
    }
    _owner.Reset();
    _body->AnimateToRest();
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (collider)
            collider->SetEnabled(true);
    SetFollowing(false);
}

void CarryableCart::TeleportToTargetPosition()
{
    Characters::Character* owner = _owner.Get();
    if (!owner)
        return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    GetTargetPositionAndRotation(owner->Position(), position, rotation);
    GetTransform().SetPositionAndRotation(position, rotation);
    // The jump ends any turn in progress; leftover velocity would carry over into the next
    // smoothing step.
    _velocity = engine::Vector4{0.0f};
}

void CarryableCart::GetTargetPositionAndRotation(const engine::Vector3& ownerPosition, engine::Vector3& position,
                                                 engine::Quaternion& rotation) const
{
    // _owner is dereferenced unchecked, so both callers test it first. For an unscaled, unrotated
    // owner at the origin and an offset of (0, 0, 2), the position is (0, 0, 2) and the cart looks
    // along (0, 0, -1), back at him.
    position = _owner->TransformPoint(_offsetFromTarget);
    // Facing the owner; a target on him faces nowhere in particular.
    rotation = engine::Quat::LookRotation(engine::Vec::Normalized(ownerPosition - position));
}

void CarryableCart::SetFollowing(bool following)
{
    _isFollowing = following;
    SetEnabled(following);
}

void CarryableCart::AfterAnimationUpdate()
{
    Characters::Character* owner = _owner.Get();
    if (!_isFollowing || !owner)
        return;
    engine::Transform& transform = GetTransform();
    // Read before the cart moves, as the wheel turn is measured against it.
    const engine::Vector3 oldPosition = transform.Position();
    const engine::Vector3 ownerPosition = owner->Position();
    engine::Vector3 targetPosition;
    engine::Quaternion targetRotation;
    GetTargetPositionAndRotation(ownerPosition, targetPosition, targetRotation);

    const engine::Quaternion rotation = Helpers::QuaternionUtil::SmoothDamp(
        transform.Rotation(), targetRotation, _velocity, _speedData->RotationSmoothTime() * engine::Time::DeltaTime());
    // The cart keeps its distance and lags its owner only in angle.
    const engine::Vector3 position =
        ownerPosition - rotation * engine::Vector3{0.0f, 0.0f, 1.0f} * engine::Vec::Magnitude(_offsetFromTarget);
    // The new pose has to be in place before the old position is turned into local space, or the
    // travel would come out as zero.
    transform.SetPositionAndRotation(position, rotation);

    // Rolling forward brings the old place behind the cart.
    const engine::Vector3 oldLocal = transform.InverseTransformPoint(oldPosition);
    const float travelled = engine::Vec::Magnitude(oldLocal);
    // An old place at local z -0.1 gives a distance of +0.1, so a wheel speed of 100 turns the
    // wheels by 10 degrees; at z +0.1 it is -10. Sideways and vertical movement count in the
    // length, while z alone sets the sign.
    const float distance = oldLocal.z >= 0.0f ? -travelled : travelled;
    const float degrees = distance * _speedData->WheelRotationSpeed();
    for (const engine::Ref<engine::Transform>& wheel : _wheels)
        if (wheel)
            wheel->Rotate(engine::Vector3{1.0f, 0.0f, 0.0f}, degrees, engine::Space::Self);
}

void CarryableCart::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_owner", _owner);
    visitor("_offsetFromTarget", _offsetFromTarget);
    visitor("_speedData", _speedData);
    visitor("_holdPoint", _holdPoint);
    visitor("_body", _body);
    visitor("_wheels", _wheels);
    visitor("_colliders", _colliders);
}

} // namespace Quorvane::Environment
