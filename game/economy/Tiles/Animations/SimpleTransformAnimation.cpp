/*
 * Wraps one local-space tween of a transform so that it can run as a piece of a tile animation.
 * The constructor gives both ends the target's current pose and switches the channels off; the
 * value setters then change one end and switch its channel on. Initialize belongs after the
 * setters, because it starts the tween, and it also routes the tween's end into the piece's own
 * event. Playing, updating and completing pass straight on to the tween.
 */
#include "game/economy/Tiles/Animations/SimpleTransformAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace Quorvane::Tiles::Animations
{

SimpleTransformAnimation::SimpleTransformAnimation(engine::Transform& target, float animationTime,
                                                   bool activateObjectIfDisabled, bool disableOnAnimationEnd,
                                                   int priority)
    : engine::Object(target.GetGameObject().Name()), _priority(priority)
{
    _animation.SetTransformTarget(&target);
    // Both bounds of the range are the same, which leaves animationTime as the only possible
    // duration.
    _animation.SetAnimationTimeRange(engine::Vector2{animationTime, animationTime});
    _animation.SetActivateIfDisabled(activateObjectIfDisabled);
    _animation.SetDisableOnAnimationEnd(disableOnAnimationEnd);

    // Both ends get the current pose so that a caller may set just one: for a target at height 2,
    // a start set to height 5 alone gives a move from 5 back to 2.
    const engine::Vector3 position = target.LocalPosition();
    _animation.SetStartLocalPosition(position);
    _animation.SetTargetLocalPosition(position);
    const engine::Vector3 rotation = engine::Quat::ToEuler(target.LocalRotation());
    _animation.SetStartRotation(rotation);
    _animation.SetTargetRotation(rotation);
    const engine::Vector3 scale = target.LocalScale();
    _animation.SetStartScale(scale);
    _animation.SetTargetScale(scale);
    _animation.SetUpdatePosition(false);
    _animation.SetUpdateRotation(false);
    _animation.SetUpdateScale(false);
}

// The handler keeps a raw this, so the piece must stay at one address while the tween can end; the
// setup holds it by unique_ptr.
void SimpleTransformAnimation::Initialize(float delay)
{
    _animation.SetDelay(delay);
    // One pointer captured: the slot stores it in place.
    _animation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&)
                                         { _animationEnded.Raise(*this); });
    // Started last, with the delay and the handler already in place.
    _animation.StartAnimation();
}

void SimpleTransformAnimation::SetObjectActive(bool value)
{
    if (engine::Transform* target = _animation.TransformTarget())
        target->GetGameObject().SetActive(value);
}

engine::Vector3 SimpleTransformAnimation::Position() const
{
    // This is the world position, unlike the local values of the tween, and it is the origin when
    // there is no target.
    const engine::Transform* target = _animation.TransformTarget();
    return target ? target->Position() : engine::Vector3{0.0f};
}

void SimpleTransformAnimation::SetPosition(const engine::Vector3& position)
{
    // Moves the transform only: the tween's stored ends stay as they were, so a switched-on
    // position channel can write over this move.
    if (engine::Transform* target = _animation.TransformTarget())
        target->SetPosition(position);
}

void SimpleTransformAnimation::SetPositionCurve(const engine::AnimationCurve& curveXZ,
                                                const engine::AnimationCurve& curveY)
{
    _animation.SetPositionCurveXZ(curveXZ);
    _animation.SetPositionCurveY(curveY);
}

void SimpleTransformAnimation::SetStartPosition(const engine::Vector3& localPosition)
{
    _animation.SetStartLocalPosition(localPosition);
    _animation.SetUpdatePosition(true);
}

void SimpleTransformAnimation::SetTargetPosition(const engine::Vector3& localPosition)
{
    _animation.SetTargetLocalPosition(localPosition);
    _animation.SetUpdatePosition(true);
}

void SimpleTransformAnimation::SetStartRotation(const engine::Quaternion& localRotation)
{
    _animation.SetStartRotation(engine::Quat::ToEuler(localRotation));
    _animation.SetUpdateRotation(true);
}

void SimpleTransformAnimation::SetTargetRotation(const engine::Quaternion& localRotation)
{
    // A quaternion keeps no full turns, so a rotation of 370 degrees about one axis is stored as
    // 10.
    _animation.SetTargetRotation(engine::Quat::ToEuler(localRotation));
    _animation.SetUpdateRotation(true);
}

void SimpleTransformAnimation::SetStartScale(const engine::Vector3& localScale)
{
    _animation.SetStartScale(localScale);
    _animation.SetUpdateScale(true);
}

void SimpleTransformAnimation::SetTargetScale(const engine::Vector3& localScale)
{
    _animation.SetTargetScale(localScale);
    _animation.SetUpdateScale(true);
}

} // namespace Quorvane::Tiles::Animations
