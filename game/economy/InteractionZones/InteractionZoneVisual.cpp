/*
 * Runs two independent kinds of animation on one component: a show or hide of the whole node, and
 * a scale pulse of its small parts. Initialize must come first, since it builds the pulses and
 * derives the shown and hidden poses. Starting either kind switches the per-frame work on; each
 * end callback clears its own state, and frames stop once both kinds are idle. At most one of show
 * and hide is current at a time.
 */
#include "game/economy/InteractionZones/InteractionZoneVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::InteractionZones
{

using Helpers::UberTransformLocalAnimation;

void InteractionZoneVisual::Initialize()
{
    // A second run would read the already converted start rotation as an offset and turn the
    // hidden pose further away.
    if (_initialized)
        return;
    _initialized = true;
    // The first part's scale stands for all parts; with no parts, or an empty first reference, the
    // default of 1 stays.
    if (!_partsToAnimate.empty() && _partsToAnimate.front())
        _defaultScale = _partsToAnimate.front()->LocalScale();
    _animations.clear();
    _animations.reserve(_partsToAnimate.size());
    for (const engine::Ref<engine::Transform>& part : _partsToAnimate)
    {
        UberTransformLocalAnimation& pulse = _animations.emplace_back();
        pulse.SetTransformTarget(part.Get());
        pulse.SetAnimationTimeRange(engine::Vector2{_animationTime, _animationTime});
        pulse.SetUpdateScale(true);
        pulse.SetScaleCurve(_animationCurve);
        // The callback holds the address of this component, which therefore has to stay in place
        // while the animations live.
        pulse.SetOnAnimationEndedAction([this](UberTransformLocalAnimation&) { OnPartAnimationEnded(); });
    }

    engine::Transform& node = GetTransform();
    if (!_showAnimation.TransformTarget())
        _showAnimation.SetTransformTarget(&node);
    if (!_hideAnimation.TransformTarget())
        _hideAnimation.SetTransformTarget(&node);
    const engine::Quaternion placed = node.LocalRotation();
    const engine::Vector3 placedEuler = engine::Quat::ToEuler(placed);
    // Read before the start rotation is overwritten below. Placed at 30 degrees about Y with an
    // offset of 45, the hidden pose is 75: show turns from 75 to 30, and hide from 30 to 75.
    const engine::Vector3 hiddenEuler =
        engine::Quat::ToEuler(placed * engine::Quat::Euler(_showAnimation.StartRotation()));
    _showAnimation.SetTargetRotation(placedEuler);
    _showAnimation.SetStartRotation(hiddenEuler);
    _hideAnimation.SetStartRotation(placedEuler);
    _hideAnimation.SetTargetRotation(hiddenEuler);
    _showAnimation.SetOnAnimationEndedAction([this](UberTransformLocalAnimation&) { OnShowEnded(); });
    _hideAnimation.SetOnAnimationEndedAction([this](UberTransformLocalAnimation&) { OnHideEnded(); });
    _currentAnimation = nullptr;
    SetEnabled(false);
}

void InteractionZoneVisual::Show()
{
    if (_currentAnimation != &_showAnimation)
    {
        _currentAnimation = &_showAnimation;
        _showAnimation.StartAnimation();
        SetEnabled(true);
    }
    GetGameObject().SetActive(true);
}

void InteractionZoneVisual::ShowImmediate()
{
    _currentAnimation = nullptr;
    // Starting the hide animation only puts the node at its start pose, which is the shown one.
    _hideAnimation.StartAnimation();
    // The hide animation was not made current, so Update won't advance it; frames go on only for a
    // running pulse.
    StopFramesWhenIdle();
    GetGameObject().SetActive(true);
}

void InteractionZoneVisual::Hide()
{
    if (!GetGameObject().ActiveSelf() || _currentAnimation == &_hideAnimation)
        return;
    _currentAnimation = &_hideAnimation;
    _hideAnimation.StartAnimation();
    SetEnabled(true);
}

void InteractionZoneVisual::HideImmediate()
{
    _currentAnimation = nullptr;
    StopFramesWhenIdle();
    GetGameObject().SetActive(false);
}

void InteractionZoneVisual::AnimateToScaled()
{
    // Scaled from the stored default and not from the present size, so repeated calls do not pile
    // up: 1.0 goes to 1.2 each time.
    AnimatePartsTo(_defaultScale * _targetScaleMultiplier);
}

void InteractionZoneVisual::AnimateToDefaultScale()
{
    AnimatePartsTo(_defaultScale);
}

void InteractionZoneVisual::AnimatePartsTo(const engine::Vector3& scale)
{
    if (_animations.empty())
        return;
    for (UberTransformLocalAnimation& pulse : _animations)
    {
        // Starting from the present scale avoids a jump when a pulse is reversed halfway.
        if (engine::Transform* part = pulse.TransformTarget())
            pulse.SetStartScale(part->LocalScale());
        pulse.SetTargetScale(scale);
        pulse.StartAnimation();
    }
    _updateSmallParts = true;
    _completedAnimationsCount = 0;
    SetEnabled(true);
}

void InteractionZoneVisual::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    if (_updateSmallParts)
        for (UberTransformLocalAnimation& pulse : _animations)
            if (!pulse.IsCompleted())
                pulse.Update(deltaTime);
    if (_currentAnimation)
        _currentAnimation->Update(deltaTime);
}

void InteractionZoneVisual::StopFramesWhenIdle()
{
    if (!_updateSmallParts && !_currentAnimation)
        SetEnabled(false);
}

void InteractionZoneVisual::OnShowEnded()
{
    // Cleared before the event, so a handler may call Hide at once without its new animation being
    // wiped out afterwards.
    _currentAnimation = nullptr;
    StopFramesWhenIdle();
    Showed.Raise(*this);
}

void InteractionZoneVisual::OnHideEnded()
{
    GetGameObject().SetActive(false);
    _currentAnimation = nullptr;
    StopFramesWhenIdle();
    Hided.Raise(*this);
}

void InteractionZoneVisual::OnPartAnimationEnded()
{
    // With three parts, the first two ends return here and the third one stops the pulse.
    if (++_completedAnimationsCount < static_cast<int>(_animations.size()))
        return;
    _updateSmallParts = false;
    StopFramesWhenIdle();
}

void InteractionZoneVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_partsToAnimate", _partsToAnimate);
    visitor("_animationTime", _animationTime);
    visitor("_targetScaleMultiplier", _targetScaleMultiplier);
    visitor("_animationCurve", _animationCurve);
    visitor("_showAnimation", _showAnimation);
    visitor("_hideAnimation", _hideAnimation);
}

} // namespace Quorvane::InteractionZones
