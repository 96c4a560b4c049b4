#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::Progression
{

// The scene's progression through its openers. For now it only tells which jobs its openers open: once an
// opener has started the job it opened (during play, or when saved steps are re-opened at scene start), it
// raises NewJobOpened with that job.
class LevelProgression : public engine::Component
{
public:
    using JobEvent = engine::Event<WorldJobs::WorldJob&>;

    JobEvent& NewJobOpened() { return _newJobOpened; }
    void InvokeNewJobOpened(WorldJobs::WorldJob& job) { _newJobOpened.Raise(job); }

private:
    JobEvent _newJobOpened;
};

} // namespace Quorvane::Progression
