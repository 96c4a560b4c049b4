/*
 * Maps the egg's progress to a scale and eases the transform toward it. Initialize must come
 * first: it gives the animation its transform, duration and curve, which AnimateTo relies on.
 * AnimateTo enables the component, and Update disables it once the easing is completed.
 */
#include "game/level/Dragon/DragonEggGrowAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>

namespace Quorvane::Environment::MainCity
{

void DragonEggGrowAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_transform", _transform);
    visitor("_minScale", _minScale);
    visitor("_maxScale", _maxScale);
    visitor("_animationTime", _animationTime);
    visitor("_animationCurve", _animationCurve);
}

engine::Vector3 DragonEggGrowAnimation::ScaleOf(float normalizedProgress) const
{
    // Progress outside 0 to 1 is held at the nearer end. With the default scales, 0.5 gives 0.6 +
    // 0.4 * 0.5 = 0.8 on each axis.
    const float progress = std::clamp(normalizedProgress, 0.0f, 1.0f);
    return _minScale + (_maxScale - _minScale) * progress;
}

void DragonEggGrowAnimation::Initialize(float normalizedProgress)
{
    if (!_transform)
        Helpers::ThrowMisconfigured(*this, "DragonEggGrowAnimation", "has no _transform");
    _transform->SetLocalScale(ScaleOf(normalizedProgress));
    _transformAnimation.SetTransformTarget(_transform.Get());
    _transformAnimation.SetAnimationTimeRange(engine::Vector2{_animationTime, _animationTime});
    _transformAnimation.SetUpdateScale(true);
    _transformAnimation.SetScaleCurve(_animationCurve);
    SetEnabled(false);
}

void DragonEggGrowAnimation::AnimateTo(float normalizedProgress)
{
    // Starting from the present scale lets a step that interrupts another go on without a jump in
    // size.
    if (engine::Transform* target = _transform.Get())
        _transformAnimation.SetStartScale(target->LocalScale());
    _transformAnimation.SetTargetScale(ScaleOf(normalizedProgress));
    _transformAnimation.StartAnimation();
    SetEnabled(true);
}

void DragonEggGrowAnimation::Update()
{
    // Nothing eases before the first growth step.
    if (!_transformAnimation.IsCompleted())
        _transformAnimation.Update(engine::Time::DeltaTime());
    // Asked again after the update, so the component goes idle in the same frame the easing ends.
    if (_transformAnimation.IsCompleted())
        SetEnabled(false);
}

} // namespace Quorvane::Environment::MainCity
