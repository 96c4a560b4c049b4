/*
 * Builds a raid's whole chain of chunks once, in Start, then reveals it piece by piece. The chunks
 * are all created hidden up front; AttachNextChunk places and shows the next one, and
 * ActivateCurrentChunk starts it. From then on the active chunk's ConnectionPointSelected event
 * moves the chain on through OnConnectionPointSelected. Two counters run side by side:
 * _nextChunkToSpawnIndex is a position in _allCachedChunks, _currentChunkIndex the number handed
 * to an activated chunk. Navigation is rebuilt after attaching and before activating.
 */
#include "game/combat/Raid/ProceduralGeneration/ChunkProgression.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/combat/Raid/ProceduralGeneration/ChunksContainer.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>
#include <string>

namespace Quorvane::Raid::ProceduralGeneration
{

void ChunkProgression::Start()
{
    BuildChain();
}

void ChunkProgression::BuildChain()
{
    if (!_startPoint)
        Helpers::ThrowMisconfigured(*this, "ChunkProgression", "has no _startPoint");
    if (!_chunksContainer)
        Helpers::ThrowMisconfigured(*this, "ChunkProgression", "has no _chunksContainer");
    const ChunksContainer& container = *_chunksContainer;
    const int count = std::max(_chunksToSpawnCount, MIN_AVIABLE_CHUNKS_TO_SPAWN_COUNT);
    // Every list the chain draws from is checked before anything is made.
    const auto require = [this, &container](const std::vector<engine::Ref<RaidChunk>>& list, const char* name)
    {
        if (list.empty())
            Helpers::ThrowMisconfigured(*this, "ChunkProgression",
                                        "draws from an empty " + std::string(name) + " of its ChunksContainer '" +
                                            container.Name() + "'");
        for (const engine::Ref<RaidChunk>& chunk : list)
            if (!chunk)
                Helpers::ThrowMisconfigured(*this, "ChunkProgression",
                                            "draws from an empty slot in " + std::string(name) +
                                                " of its ChunksContainer '" + container.Name() + "'");
    };
    require(container.StartChunks(), "_startChunks");
    // Combat chunks only fill the places between start and boss, so their list may stay empty when
    // count is 2.
    if (count > MIN_AVIABLE_CHUNKS_TO_SPAWN_COUNT)
        require(container.CombatChunks(), "_combatChunks");
    require(container.BossChunks(), "_bossChunks");

    _allCachedChunks.reserve(static_cast<std::size_t>(count));
    CreateChunk(container.StartChunks());
    // A count of 4 gives start, combat, combat, boss. The picks are independent, so one template
    // can come up twice.
    for (int i = 0; i < count - 2; ++i)
        CreateChunk(container.CombatChunks());
    CreateChunk(container.BossChunks());

    if (engine::GameObject* ground = _tempGround.Get())
        ground->SetActive(false);

    AttachNextChunk(*_startPoint);
    // Relies on the call above, which made the start chunk active and moved it, so its end points
    // already stand in their final place. The start chunk itself is never activated.
    AttachNextChunk(_activeChunk->RandomEndPoint().Transform());
    RebuildNavMesh();
    ActivateCurrentChunk();
}

RaidChunk& ChunkProgression::CreateChunk(const std::vector<engine::Ref<RaidChunk>>& templates)
{
    // The upper bound has to be exclusive, as the pick is used directly as an index; BuildChain
    // has already rejected empty lists.
    const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
    RaidChunk& chunk = engine::Instantiate(*templates[static_cast<std::size_t>(pick)], &GetTransform());
    chunk.Initialize();
    chunk.Hide();
    chunk.ConnectionPointSelected().Subscribe(this, &ChunkProgression::OnConnectionPointSelected);
    _allCachedChunks.emplace_back(chunk);
    return chunk;
}

void ChunkProgression::AttachNextChunk(const engine::Transform& origin)
{
    // Null on the first call only, when the start chunk is placed.
    if (RaidChunk* active = _activeChunk.Get())
        active->CloseMainGates();
    RaidChunk& next = *_allCachedChunks[static_cast<std::size_t>(_nextChunkToSpawnIndex)];
    ++_nextChunkToSpawnIndex;
    next.SetPositionBasedOn(origin);
    next.Show();
    _aliveChunks.emplace_back(next);
    _activeChunk.Reset(&next);
}

void ChunkProgression::ActivateCurrentChunk()
{
    const int number = _currentChunkIndex;
    // Moved on before Activate, so that if activation leads straight to another selection, the
    // chunk attached there gets the following number.
    ++_currentChunkIndex;
    _activeChunk->Activate(number);
}

void ChunkProgression::OnConnectionPointSelected(RaidChunk& chunk, ConnectionPoint& point)
{
    // A chunk already left behind may still be shown, but it can't move the chain on.
    if (&chunk != _activeChunk.Get())
        return;
    // The boss chunk ends the chain: its fight, not a new chunk, ends the raid.
    if (_nextChunkToSpawnIndex >= static_cast<int>(_allCachedChunks.size()))
        return;
    // After BuildChain the deque holds the start chunk and chunk 1. Taking a target of chunk 1
    // drops the start chunk here and adds chunk 2 below, so two stay shown.
    if (!_aliveChunks.empty())
    {
        if (RaidChunk* oldest = _aliveChunks.front().Get())
            oldest->Hide();
        _aliveChunks.pop_front();
    }
    AttachNextChunk(point.Transform());
    // One rebuild covers both the chunk hidden and the chunk shown, and it comes before the new
    // chunk's actions start.
    RebuildNavMesh();
    ActivateCurrentChunk();
}

void ChunkProgression::RebuildNavMesh()
{
    if (engine::NavigationWorld* navigation = GetEngine().FindModule<engine::NavigationWorld>())
        navigation->RebuildChanged();
}

void ChunkProgression::OnDestroy()
{
    // Chunks may be destroyed before this component, so each Ref is checked before its event is
    // touched.
    for (const engine::Ref<RaidChunk>& chunk : _allCachedChunks)
        if (RaidChunk* alive = chunk.Get())
            alive->ConnectionPointSelected().Unsubscribe(this, &ChunkProgression::OnConnectionPointSelected);
}

void ChunkProgression::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_startPoint", _startPoint);
    visitor("_chunksContainer", _chunksContainer);
    visitor("_chunksToSpawnCount", _chunksToSpawnCount);
    visitor("_tempGround", _tempGround);
}

} // namespace Quorvane::Raid::ProceduralGeneration
