#pragma once

#include "engine/core/Event.h"

namespace engine
{
class Transform;
}

namespace Quorvane::AI::CraftBenchWorker
{
class CraftBenchWorkerAI;
}

namespace Quorvane::Characters
{
class CharacterCustomAnimation;
} // namespace Quorvane::Characters

namespace Quorvane::WorldJobs::CraftBenches
{

// What a bench's worker reads and sets of its bench: where to stand, what to play, whether it produces, and who
// works it.
class ICraftBench
{
public:
    using BenchEvent = engine::Event<ICraftBench&>;

    virtual ~ICraftBench() = default;

    virtual bool IsProducing() const = 0;
    // Where the worker stands and which way it faces; null when the designer set none.
    virtual engine::Transform* WorkerStandPoint() const = 0;
    virtual const Characters::CharacterCustomAnimation& JobAnimation() const = 0;
    // The bench works only while this worker's AI is enabled (a bench that needs a worker); null clears it.
    virtual void SetWorker(AI::CraftBenchWorker::CraftBenchWorkerAI* workerAi) = 0;
    // Shows the window again to a hero already inside.
    virtual void RestartPlayerTrigger() = 0;
    // An order began.
    virtual BenchEvent& StartedProducing() = 0;
    // The order's last item is done.
    virtual BenchEvent& FinishedProducing() = 0;
};

} // namespace Quorvane::WorldJobs::CraftBenches
