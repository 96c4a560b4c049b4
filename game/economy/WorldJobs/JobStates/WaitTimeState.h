#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{
class UninterruptedAnimation;
}

namespace Quorvane::WorldJobs::JobStates
{

// Plain waiting, with no worker: completes once the wait has passed at the job's speed (read every frame). Its
// per-frame work runs only while it is the current state.
class WaitTimeState final : public WorldJobState
{
public:
    // [Units: s] [Limit: >= 0]
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }
    float PassedTime() const { return _passedTime; }
    float PassedTimeNormalized() const;
    float TimeToCompleteStateLeft() const { return _waitTime - _passedTime; }

    bool NeedHumanWorker(Characters::Character&) const override { return false; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override;
    void OnStateExited() override;
    void Update() override;

private:
    float _waitTime = 5.0f;
    std::vector<engine::Ref<VisualResults::UninterruptedAnimations::UninterruptedAnimation>> _uninterruptedAnimations;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::WorldJobs::JobStates
