#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace engine
{
class Transform;
}

namespace Quorvane::WorldJobs::JobStates
{
class InterruptibleTimeState;
class WorldJobState;
} // namespace Quorvane::WorldJobs::JobStates

namespace Quorvane::WorldJobs
{

// A fishing rope's float: thrown from the rest point to the water when a worker starts the state, taken back
// when he completes or breaks off. The end points are followed as they move.
class RodRopeAnimation final : public engine::Component
{
public:
    RodRopeAnimation();

    bool IsThrowing() const { return _isThrowing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnThrow(JobStates::WorldJobState& state);
    void OnTakeBack(JobStates::WorldJobState& state);
    void Begin(bool throwing);
    void SetEndPoints();

    engine::Ref<JobStates::InterruptibleTimeState> _interruptibleState;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Transform> _restPoint;
    engine::Ref<engine::Transform> _waterPoint;
    // [Units: s]
    float _throwTime = 1.0f;
    engine::AnimationCurve _throwCurve;
    engine::AnimationCurve _throwCurveXZ;
    // [Units: s]
    float _takeTime = 0.5f;
    engine::AnimationCurve _takeCurve;
    engine::AnimationCurve _takeCurveXZ;
    Helpers::UberTransformLocalAnimation _animation;
    bool _isThrowing = false;
    bool _started = false;
};

} // namespace Quorvane::WorldJobs
