#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::Raid::ProceduralGeneration
{

// One of a chunk's main actions: what the player must get done before the chunk offers its way on.
class ChunkAction : public engine::Component
{
public:
    using CompletedEvent = engine::Event<ChunkAction&>;

    // Once, by the chunk, when the chain is built.
    virtual void Initialize() {}
    // When its chunk becomes the one being played, with the chunk's number in the chain (1 for the first combat
    // chunk).
    virtual void Activate(int chunkIndex) = 0;

    bool IsCompleted() const { return _completed; }
    CompletedEvent& Completed() { return _completedEvent; }

protected:
    // Raises Completed the first time only.
    void InvokeCompleted();

private:
    bool _completed = false;
    CompletedEvent _completedEvent;
};

} // namespace Quorvane::Raid::ProceduralGeneration
