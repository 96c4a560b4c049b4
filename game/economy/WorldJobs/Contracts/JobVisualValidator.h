#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Quorvane::WorldJobs
{
struct JobVisualData;
}

namespace Quorvane::WorldJobs::VisualValidator
{

// Rewrites a job's looks before the job activates or reports one.
class JobVisualValidator : public engine::Component
{
public:
    // Stores the job's looks (which must outlive the validator's use) and runs OnInitialized, once.
    void Initialize(std::vector<JobVisualData>& originalVisuals);
    virtual void ValidatedVisuals() = 0;

protected:
    virtual void OnInitialized() = 0;

    std::vector<JobVisualData>* _originalVisuals = nullptr;

private:
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs::VisualValidator
