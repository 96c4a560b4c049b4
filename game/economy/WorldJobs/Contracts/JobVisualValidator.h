#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::WorldJobs
{
struct JobVisualData;
class WorldJob;
} // namespace Quorvane::WorldJobs

namespace Quorvane::WorldJobs::VisualValidator
{

// Rewrites a job's looks before the job activates or reports one.
class JobVisualValidator : public engine::Component
{
public:
    // Stores the job whose looks it rewrites and runs OnInitialized, once. The looks are reached through the job,
    // so that nothing points into a job that is gone.
    void Initialize(WorldJob& owner);
    virtual void ValidatedVisuals() = 0;

protected:
    virtual void OnInitialized() = 0;

    // The owner's looks; null once the owner is gone or before Initialize.
    std::vector<JobVisualData>* OriginalVisuals() const;

private:
    engine::Ref<WorldJob> _owner;
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs::VisualValidator
