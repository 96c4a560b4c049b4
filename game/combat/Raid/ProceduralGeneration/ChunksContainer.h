#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <vector>

namespace Quorvane::Raid::ProceduralGeneration
{

class RaidChunk;

// The catalogue a chained raid draws its pieces from: where it starts, what it fights through and where it ends.
class ChunksContainer final : public engine::Asset
{
public:
    ChunksContainer();
    ~ChunksContainer() override;

    const std::vector<engine::Ref<RaidChunk>>& StartChunks() const { return _startChunks; }
    const std::vector<engine::Ref<RaidChunk>>& CombatChunks() const { return _combatChunks; }
    const std::vector<engine::Ref<RaidChunk>>& BossChunks() const { return _bossChunks; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<RaidChunk>> _startChunks;
    std::vector<engine::Ref<RaidChunk>> _combatChunks;
    std::vector<engine::Ref<RaidChunk>> _bossChunks;
};

} // namespace Quorvane::Raid::ProceduralGeneration
