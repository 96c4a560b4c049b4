/*
 * Turns the body's own transform between two authored Euler rotations, with one animation object
 * serving both directions. The component's enabled flag doubles as the running state: starting a
 * tilt enables it, Update advances the animation, and the ended action disables it again.
 */
#include "game/level/Environment/CartBody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane
{

void CartBody::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _animation.SetTransformTarget(&GetTransform());
    _animation.SetUpdateRotation(true);
    _animation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { SetEnabled(false); });
    SetEnabled(false);
}

void CartBody::AnimateToEquipped()
{
    AnimateTo(_equippedRotation, _toEquippedAnimationTime, _toEquippedAnimationCurve);
}

void CartBody::AnimateToRest()
{
    AnimateTo(_restRotation, _toRestAnimationTime, _toRestAnimationCurve);
}

void CartBody::AnimateTo(const engine::Vector3& rotation, float time, const engine::AnimationCurve& curve)
{
    // Comes first because Initialize ends by disabling the body: run after SetEnabled(true), it
    // would halt the first tilt.
    Initialize();
    // Starting from the present angles avoids a jump when a new tilt interrupts one.
    _animation.SetStartRotation(GetTransform().LocalEulerAngles());
    _animation.SetTargetRotation(rotation);
    // Equal ends leave one possible duration, 0.7 s for the default equipped tilt.
    _animation.SetAnimationTimeRange(engine::Vector2{time, time});
    _animation.SetRotationCurve(curve);
    _animation.StartAnimation();
    SetEnabled(true);
}

void CartBody::Update()
{
    // A body nobody initialised has nothing to tilt: it stays as authored.
    if (!_initialized)
    {
        SetEnabled(false);
        return;
    }
    _animation.Update(engine::Time::DeltaTime());
}

void CartBody::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_restRotation", _restRotation);
    visitor("_toRestAnimationTime", _toRestAnimationTime);
    visitor("_toRestAnimationCurve", _toRestAnimationCurve);
    visitor("_equippedRotation", _equippedRotation);
    visitor("_toEquippedAnimationTime", _toEquippedAnimationTime);
    visitor("_toEquippedAnimationCurve", _toEquippedAnimationCurve);
}

} // namespace Quorvane
