#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <vector>

namespace Quorvane::Raid::ProceduralGeneration
{

class ConnectionPoint;

// A way on out of a chunk: once done, the next chunk attaches at its connection point.
class ChunkRaidTarget : public engine::Component
{
public:
    using CompletedEvent = engine::Event<ChunkRaidTarget&>;

    // Once, by the chunk, when the chain is built.
    virtual void Initialize() {}
    // Offered to the player.
    virtual void Activate() {}
    // Withdrawn: another target was taken, or the chunk's main actions are not done yet.
    virtual void Disable() {}

    ConnectionPoint* TargetConnectionPoint() const { return _targetConnectionPoint.Get(); }
    bool TargetCompleted() const { return _targetCompleted; }
    CompletedEvent& Completed() { return _completed; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The first time only: the designer's commands, then Completed.
    void InvokeCompleted();

private:
    engine::Ref<ConnectionPoint> _targetConnectionPoint;
    std::vector<Interactions::InteractionActivationData> _onCompleted;
    bool _targetCompleted = false;
    CompletedEvent _completed;
};

} // namespace Quorvane::Raid::ProceduralGeneration
