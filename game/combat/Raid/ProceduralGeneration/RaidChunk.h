#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Environment::Raid
{
class RaidGates;
}

namespace Quorvane::Raid::ProceduralGeneration
{

class ChunkAction;
class ChunkRaidTarget;
class ConnectionPoint;

// One ready-made piece of a chained raid. While it is played its main actions run first (its enemies, say); once
// they are all done it offers its targets, and taking one of them withdraws the others and names where the next
// piece attaches.
class RaidChunk final : public engine::Component
{
public:
    // (chunk, the connection point of the target taken)
    using ConnectionPointSelectedEvent = engine::Event<RaidChunk&, ConnectionPoint&>;

    // Once, when the chain is built: the actions and targets get ready and the roads are rebuilt.
    void Initialize();
    void Show();
    void Hide();
    // Turns the chunk to the origin's rotation and moves it so that its start point lands on the origin.
    void SetPositionBasedOn(const engine::Transform& origin);
    // Starts the chunk as number `chunkIndex` of the chain, then opens its gates.
    void Activate(int chunkIndex);
    void CloseMainGates();

    ConnectionPoint* StartPoint() const { return _startPoint.Get(); }
    const std::vector<engine::Ref<ConnectionPoint>>& EndPoints() const { return _endPoints; }
    // One of the end points, uniformly; a chunk without end points is a configuration error.
    ConnectionPoint& RandomEndPoint() const;
    Environment::Raid::RaidGates* MainGates() const { return _mainGates.Get(); }
    const std::vector<engine::Ref<ChunkRaidTarget>>& InteractionTargets() const { return _interactionTargets; }
    const std::vector<engine::Ref<ChunkAction>>& MainActions() const { return _mainActionsToComplete; }
    int CompletedMainActionsCount() const { return static_cast<int>(_completedMainActions.size()); }

    ConnectionPointSelectedEvent& ConnectionPointSelected() { return _connectionPointSelected; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnMainActionCompleted(ChunkAction& action);
    void OnTargetCompleted(ChunkRaidTarget& target);
    void ActivateTargets();

    engine::Ref<Environment::Raid::RaidGates> _mainGates;
    std::vector<engine::Ref<ChunkRaidTarget>> _interactionTargets;
    std::vector<engine::Ref<ChunkAction>> _mainActionsToComplete;
    engine::Ref<ConnectionPoint> _startPoint;
    std::vector<engine::Ref<ConnectionPoint>> _endPoints;
    // Its children may carry spline roads.
    engine::Ref<engine::Transform> _roadsParent;

    std::vector<engine::Ref<ChunkAction>> _completedMainActions;
    bool _initialized = false;
    ConnectionPointSelectedEvent _connectionPointSelected;
};

} // namespace Quorvane::Raid::ProceduralGeneration
