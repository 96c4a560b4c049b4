/*
 * Starts an animator state on each enable and shifts the object a little every frame; either part
 * can be left unset without affecting the other.
 */
#include "game/level/Intro/MovingAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Level::Intro
{

void MovingAnimation::OnEnable()
{
    // Checked before the animator, so an object that merely drifts needs none.
    if (_animationName.empty())
        return;
    if (!_animator)
        Helpers::ThrowMisconfigured(*this, "MovingAnimation", "has an _animationName but no _animator");
    _animator->Play(_animationName);
}

void MovingAnimation::Update()
{
    if (_moveSpeed == 0.0f)
        return;
    engine::Transform& transform = GetTransform();
    // Scaled by the frame time to keep the speed independent of frame rate: 2 wu/s over a 0.05 s
    // frame moves 0.1 wu.
    transform.SetPosition(transform.Position() + transform.Forward() * (_moveSpeed * engine::Time::DeltaTime()));
}

void MovingAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animationName", _animationName);
    visitor("_moveSpeed", _moveSpeed);
    visitor("_animator", _animator);
}

} // namespace Quorvane::Level::Intro
