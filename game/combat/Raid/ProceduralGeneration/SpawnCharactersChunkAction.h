#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkAction.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Character;
class ICharactersCreator;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Raid::ProceduralGeneration
{

// The chunk's enemies: chunk number n brings n × _spawnMultiplier of them, spread over the spawn points in turn,
// and the action completes once they are all dead (at once when there are none to bring).
class SpawnCharactersChunkAction final : public ChunkAction
{
public:
    // Takes the scene's characters creator.
    void Initialize() override;
    void Activate(int chunkIndex) override;

    int AliveCharactersCount() const { return _aliveCharactersCount; }
    // The enemies it brought, in spawn order.
    const std::vector<engine::Ref<Characters::Character>>& SpawnedCharacters() const { return _spawned; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCharacterDied(Combat::Health::IDamageable& health);

    engine::Ref<Characters::Character> _prefab;
    // [Limit: >= 0]
    int _spawnMultiplier = 1;
    // Around each spawn point, on the ground plane. [Units: wu]
    float _maxOffsetFromSpawnPoint = 2.0f;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;

    int _aliveCharactersCount = 0;
    engine::Ref<Characters::ICharactersCreator> _charactersCreator;
    std::vector<engine::Ref<Characters::Character>> _spawned;
};

} // namespace Quorvane::Raid::ProceduralGeneration
