#pragma once

#include "engine/core/Component.h"
#include "game/core/Events/NonAllocEvent.h"

namespace Quorvane::WorldJobs::VisualResults
{

// A one-shot effect a job state plays on entry, when marked complete and when its results have finished.
// Played and advanced only by the job's visual result player; it raises Completed when it has played out.
class VisualResult : public engine::Component
{
public:
    // Advanced by the player while the visual is active. [Units: s]
    virtual void UpdateVisualAnimation(float deltaTime) = 0;
    // Playing a visual that is still active restarts it.
    virtual void Play() = 0;

    // OnInitialized once.
    void Initialize();

    Helpers::NonAllocEvent<VisualResult&> Completed;

protected:
    virtual void OnInitialized() = 0;
    void InvokeCompleted() { Completed.Invoke(*this); }

private:
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs::VisualResults
