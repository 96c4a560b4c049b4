/*
 * Runs a lid through the states Closed, Opening, Idle and Closing, with one tween for each
 * movement. Play and the idle timer start the tweens, and the tweens' end actions make the other
 * state changes, so the cycle moves on only while UpdateVisualAnimation is called. OnInitialized
 * has to come before the first Play, as it sets up both tweens.
 */
#include "game/economy/WorldJobs/VisualResults/ChestAnimationResult.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

// _openCurve is declared before _closeCurve and so is built first, which the copy relies on.
ChestAnimationResult::ChestAnimationResult()
    : _openCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)), _closeCurve(_openCurve)
{
}

void ChestAnimationResult::OnInitialized()
{
    engine::Transform* lid = _chestTop.Get();
    // Whatever rotation the lid has at set-up counts as closed, so it must be shut at this point.
    _closedRotation = lid ? lid->LocalEulerAngles() : engine::Vector3{0.0f};
    auto build = [lid](Helpers::UberTransformLocalAnimation& tween, float time, const engine::AnimationCurve& curve,
                       const engine::Vector3& from, const engine::Vector3& to)
    {
        tween.SetAnimationTimeRange(engine::Vector2{time, time});
        tween.SetTransformTarget(lid);
        tween.SetUpdateRotation(true);
        tween.SetRotationCurve(curve);
        tween.SetStartRotation(from);
        tween.SetTargetRotation(to);
    };
    build(_openAnimation, _openAnimationTime, _openCurve, _closedRotation, _openedRotation);
    build(_closeAnimation, _closeAnimationTime, _closeCurve, _openedRotation, _closedRotation);
    _openAnimation.SetOnAnimationEndedAction(
        [this](Helpers::UberTransformLocalAnimation&)
        {
            _currentState = AnimationState::Idle;
            _idlePassedTime = 0.0f;
        });
    _closeAnimation.SetOnAnimationEndedAction(
        [this](Helpers::UberTransformLocalAnimation&)
        {
            // Set before completion is raised, so that a listener which plays the chest again
            // keeps its new Opening state.
            _currentState = AnimationState::Closed;
            InvokeCompleted();
        });
}

void ChestAnimationResult::StartTween(Helpers::UberTransformLocalAnimation& tween)
{
    // Replaces the start given at set-up, so a lid caught halfway does not jump. The duration is
    // not shortened to match the smaller distance.
    if (engine::Transform* lid = _chestTop.Get())
        tween.SetStartRotation(lid->LocalEulerAngles());
    tween.StartAnimation();
}

void ChestAnimationResult::Play()
{
    if (_currentState == AnimationState::Opening)
        return;
    _currentState = AnimationState::Opening;
    StartTween(_openAnimation);
}

void ChestAnimationResult::UpdateVisualAnimation(float deltaTime)
{
    switch (_currentState)
    {
    case AnimationState::Closing: _closeAnimation.Update(deltaTime); break;
    case AnimationState::Idle:
        _idlePassedTime += deltaTime;
        // With a delay of 2 s and frames of 0.5 s, the fourth idle frame starts the closing; the
        // closing tween gets its first Update one frame later.
        if (_idlePassedTime >= _delayBeforeClose)
        {
            _currentState = AnimationState::Closing;
            StartTween(_closeAnimation);
        }
        break;
    case AnimationState::Opening: _openAnimation.Update(deltaTime); break;
    // A closed lid has nothing to wait for, so an update just reports completion.
    case AnimationState::Closed: InvokeCompleted(); break;
    }
}

void ChestAnimationResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_chestTop", _chestTop);
    visitor("_openedRotation", _openedRotation);
    visitor("_openAnimationTime", _openAnimationTime);
    visitor("_openCurve", _openCurve);
    visitor("_delayBeforeClose", _delayBeforeClose);
    visitor("_closeAnimationTime", _closeAnimationTime);
    visitor("_closeCurve", _closeCurve);
}

} // namespace Quorvane::WorldJobs::VisualResults
