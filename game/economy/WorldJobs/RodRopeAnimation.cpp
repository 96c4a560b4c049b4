/*
 * Runs a local position animation from one point to another when the state reports a start, and
 * back again when it reports completion or an abort. Start hooks up these events, Begin prepares a
 * run with the time and curves of its direction, and Update advances it each frame until it
 * completes. Both Begin and Update refresh the end points through SetEndPoints, which reads the
 * direction that Begin has stored.
 */
#include "game/economy/WorldJobs/RodRopeAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"

namespace Quorvane::WorldJobs
{

// The other three curves copy _throwCurve, so it has to stay declared before them: members are
// initialised in declaration order.
RodRopeAnimation::RodRopeAnimation()
    : _throwCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)), _throwCurveXZ(_throwCurve),
      _takeCurve(_throwCurve), _takeCurveXZ(_throwCurve)
{
}

void RodRopeAnimation::Start()
{
    JobStates::InterruptibleTimeState* state = _interruptibleState.Get();
    // With no state nothing is subscribed, so _started stays false and Update has nothing to do.
    if (!state)
        return;
    state->CharacterStartedJob.Subscribe(this, &RodRopeAnimation::OnThrow);
    state->CharacterAbortedJob.Subscribe(this, &RodRopeAnimation::OnTakeBack);
    state->CharacterCompletedJob.Subscribe(this, &RodRopeAnimation::OnTakeBack);
}

void RodRopeAnimation::OnThrow(JobStates::WorldJobState&)
{
    Begin(true);
}

void RodRopeAnimation::OnTakeBack(JobStates::WorldJobState&)
{
    Begin(false);
}

void RodRopeAnimation::Begin(bool throwing)
{
    _isThrowing = throwing;
    const float time = throwing ? _throwTime : _takeTime;
    // Both ends of the range are equal, which leaves a fixed duration: by default 1 s for a throw
    // and 0.5 s for taking back.
    _animation.SetAnimationTimeRange(engine::Vector2{time, time});
    _animation.SetUpdatePosition(true);
    _animation.SetPositionCurveY(throwing ? _throwCurve : _takeCurve);
    _animation.SetPositionCurveXZ(throwing ? _throwCurveXZ : _takeCurveXZ);
    // Needs _isThrowing to be set already, and comes before the start so that the run begins with
    // the right points.
    SetEndPoints();
    _animation.StartAnimation();
    _started = true;
}

void RodRopeAnimation::SetEndPoints()
{
    const engine::Transform* parent = _parent.Get();
    const engine::Transform* rest = _restPoint.Get();
    const engine::Transform* water = _waterPoint.Get();
    // If either point is missing, the animation keeps the end points it had.
    if (!rest || !water)
        return;
    // The points are read in world space but the animation takes local positions, hence the
    // conversion into the parent's space; with no parent the world position serves as it is.
    auto local = [parent](const engine::Transform& point)
    { return parent ? parent->InverseTransformPoint(point.Position()) : point.Position(); };
    const engine::Vector3 restLocal = local(*rest);
    const engine::Vector3 waterLocal = local(*water);
    _animation.SetStartLocalPosition(_isThrowing ? restLocal : waterLocal);
    _animation.SetTargetLocalPosition(_isThrowing ? waterLocal : restLocal);
}

void RodRopeAnimation::Update()
{
    if (!_started || _animation.IsCompleted())
        return;
    SetEndPoints();
    _animation.Update(engine::Time::DeltaTime());
}

void RodRopeAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_interruptibleState", _interruptibleState);
    visitor("_parent", _parent);
    visitor("_restPoint", _restPoint);
    visitor("_waterPoint", _waterPoint);
    visitor("_throwTime", _throwTime);
    visitor("_throwCurve", _throwCurve);
    visitor("_throwCurveXZ", _throwCurveXZ);
    visitor("_takeTime", _takeTime);
    visitor("_takeCurve", _takeCurve);
    visitor("_takeCurveXZ", _takeCurveXZ);
    visitor("_animation", _animation);
}

} // namespace Quorvane::WorldJobs
