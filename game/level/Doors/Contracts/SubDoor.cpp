/*
 * Turns a door leaf, and optionally moves it, by feeding one animation state that is kept for the
 * leaf's whole life. The three animated orders go through AnimateTo, which records start and
 * target poses and enables the component; Update then advances the state each frame until its end
 * callback disables the component again. The enabled flag is therefore both the per-frame switch
 * and the answer of IsAnimating. Every entry point that moves the leaf calls Initialize first, so
 * callers need no set-up order.
 */
#include "game/level/Doors/Contracts/SubDoor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Environment::Doors
{

namespace
{
// Compared with squared lengths, so two poses count as the same when they are less than 1e-5
// apart, in degrees or world units.
constexpr float SamePoseSquaredDifference = 1e-10f;
}

SubDoor::SubDoor() = default;

void SubDoor::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _moveState.SetTransformTarget(&GetTransform());
    // At rest the leaf holds the pose it was authored in: one authored open swings shut on its first close.
    _moveState.SetTargetRotation(GetTransform().LocalEulerAngles());
    _moveState.SetTargetLocalPosition(GetTransform().LocalPosition());
    _moveState.SetUpdateRotation(true);
    _moveState.SetRotationCurve(_animationCurve);
    _moveState.SetAnimationTimeRange(engine::Vector2{_animationTime, _animationTime});
    _moveState.SetUpdatePosition(_updatePosition);
    if (_updatePosition)
    {
        _moveState.SetPositionCurveXZ(_movementCurveXZ);
        _moveState.SetPositionCurveY(_movementCurveY);
    }
    // IsAnimating reads the enabled flag, so this callback is also what reports the end of a
    // swing.
    _moveState.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { SetEnabled(false); });
    SetEnabled(false);
}

void SubDoor::AnimateToOpened()
{
    AnimateTo(_openedRotation, _openedPosition);
}

void SubDoor::AnimateToInverseOpened()
{
    AnimateTo(_inversedOpenedRotation, _inversedOpenedPosition);
}

void SubDoor::AnimateToClosed()
{
    AnimateTo(_closedRotation, _closedPosition);
}

// A reversed swing takes the full _animationTime however short the way is: a leaf ordered to close
// at 30 of 90 degrees eases from 30 over the same 0.5 s default.
void SubDoor::AnimateTo(const engine::Vector3& rotation, const engine::Vector3& position)
{
    Initialize();
    // Checked against the target, not the present pose, so repeating an order mid-swing does not
    // restart the easing. The angles are compared as plain numbers: 0 and 360 degrees differ and
    // start a swing.
    const bool sameRotation =
        engine::Vec::SqrMagnitude(_moveState.TargetRotation() - rotation) < SamePoseSquaredDifference;
    const bool samePosition = !_updatePosition || engine::Vec::SqrMagnitude(_moveState.TargetLocalPosition() -
                                                                            position) < SamePoseSquaredDifference;
    if (sameRotation && samePosition)
        return;
    engine::Transform& transform = GetTransform();
    if (_updatePosition)
    {
        _moveState.SetStartLocalPosition(transform.LocalPosition());
        _moveState.SetTargetLocalPosition(position);
    }
    _moveState.SetAnimationTimeRange(engine::Vector2{_animationTime, _animationTime});
    _moveState.SetStartRotation(transform.LocalEulerAngles());
    _moveState.SetTargetRotation(rotation);
    _moveState.StartAnimation();
    SetEnabled(true);
}

void SubDoor::JumpToClosedImmediate()
{
    Initialize();
    // The target moves along with the transform; otherwise the next AnimateToOpened after a jump
    // could match the old opened target and do nothing.
    _moveState.SetTargetRotation(_closedRotation);
    engine::Transform& transform = GetTransform();
    transform.SetLocalEulerAngles(_closedRotation);
    if (_updatePosition)
    {
        _moveState.SetTargetLocalPosition(_closedPosition);
        transform.SetLocalPosition(_closedPosition);
    }
    SetEnabled(false);
}

void SubDoor::Update()
{
    // A leaf nobody initialised yet has nothing to animate: it stays as authored.
    if (!_initialized)
    {
        SetEnabled(false);
        return;
    }
    _moveState.Update(engine::Time::DeltaTime());
}

void SubDoor::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animationTime", _animationTime);
    visitor("_animationCurve", _animationCurve);
    visitor("_closedRotation", _closedRotation);
    visitor("_openedRotation", _openedRotation);
    visitor("_inversedOpenedRotation", _inversedOpenedRotation);
    visitor("_updatePosition", _updatePosition);
    visitor("_movementCurveXZ", _movementCurveXZ);
    visitor("_movementCurveY", _movementCurveY);
    visitor("_closedPosition", _closedPosition);
    visitor("_openedPosition", _openedPosition);
    visitor("_inversedOpenedPosition", _inversedOpenedPosition);
}

} // namespace Quorvane::Environment::Doors
