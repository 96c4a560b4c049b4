#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBenchData;
class ICraftBench;
} // namespace Quorvane::WorldJobs::CraftBenches

namespace Quorvane::WorldJobs
{

class IWorldJob;

// What the characters' AIs read of the scene's job registry: the jobs that run, the benches that are open, and
// the news of either.
class ILevelWorldJobs
{
public:
    using JobEvent = engine::Event<IWorldJob&>;
    using BenchEvent = engine::Event<CraftBenches::ICraftBench&, CraftBenches::CraftBenchData*>;

    virtual ~ILevelWorldJobs() = default;

    // Started jobs with their sub-jobs, in the order they started.
    virtual const std::vector<engine::Ref<IWorldJob>>& ActiveJobs() const = 0;
    // A job was opened by its opener after the registry's initialisation (raised after it joined ActiveJobs).
    virtual JobEvent& OpenedNewJob() = 0;
    // The newest opened bench of that data into `craftBench`; null and false when none is open.
    virtual bool HasActiveCraftBench(const CraftBenches::CraftBenchData* craftBenchData,
                                     CraftBenches::ICraftBench*& craftBench) const = 0;
    // (bench, its data): a bench opened after the registry's initialisation.
    virtual BenchEvent& OpenedNewCraftBench() = 0;
};

} // namespace Quorvane::WorldJobs
