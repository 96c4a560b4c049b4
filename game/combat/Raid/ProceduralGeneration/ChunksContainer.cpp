/*
 * Reflects the three chunk lists that ChunkProgression draws from; empty lists and slots are
 * rejected there, not here.
 */
#include "game/combat/Raid/ProceduralGeneration/ChunksContainer.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"

namespace Quorvane::Raid::ProceduralGeneration
{

// Defined here, where RaidChunk is a complete type.
ChunksContainer::ChunksContainer() = default;
ChunksContainer::~ChunksContainer() = default;

void ChunksContainer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_startChunks", _startChunks);
    visitor("_combatChunks", _combatChunks);
    visitor("_bossChunks", _bossChunks);
}

} // namespace Quorvane::Raid::ProceduralGeneration
