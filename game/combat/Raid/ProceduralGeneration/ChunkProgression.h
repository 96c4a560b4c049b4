#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Quorvane::Raid::ProceduralGeneration
{

class ChunksContainer;
class ConnectionPoint;
class RaidChunk;

// A raid assembled at scene start from the catalogue's pieces: a start chunk, random combat chunks and a boss
// chunk. Only the chunk being played and the one just left are shown; taking a target of the chunk being played
// attaches the next chunk at that target's connection point, rebuilds the navigation there and starts it. The start
// chunk only leads in: the first combat chunk (number 1) is played from the start.
class ChunkProgression final : public engine::Component
{
public:
    static constexpr int MIN_AVIABLE_CHUNKS_TO_SPAWN_COUNT = 2;

    // Rebuilds now the navigation tiles of the chunks shown or hidden since the last build; agents elsewhere
    // walk on.
    void RebuildNavMesh();

    // Every chunk of the chain in order, hidden or shown.
    const std::vector<engine::Ref<RaidChunk>>& AllChunks() const { return _allCachedChunks; }
    RaidChunk* ActiveChunk() const { return _activeChunk.Get(); }
    // The number the next activated chunk gets.
    int CurrentChunkIndex() const { return _currentChunkIndex; }
    int ShownChunksCount() const { return static_cast<int>(_aliveChunks.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // In Start, after the scene's start steps: the chunks' actions find the scene's services.
    void Start() override;
    void OnDestroy() override;

private:
    void BuildChain();
    RaidChunk& CreateChunk(const std::vector<engine::Ref<RaidChunk>>& templates);
    void AttachNextChunk(const engine::Transform& origin);
    void ActivateCurrentChunk();
    void OnConnectionPointSelected(RaidChunk& chunk, ConnectionPoint& point);

    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<ChunksContainer> _chunksContainer;
    // [Limit: >= 2]
    int _chunksToSpawnCount = 4;
    engine::Ref<engine::GameObject> _tempGround;

    std::vector<engine::Ref<RaidChunk>> _allCachedChunks;
    int _currentChunkIndex = 1;
    int _nextChunkToSpawnIndex = 0;
    std::deque<engine::Ref<RaidChunk>> _aliveChunks;
    engine::Ref<RaidChunk> _activeChunk;
};

} // namespace Quorvane::Raid::ProceduralGeneration
