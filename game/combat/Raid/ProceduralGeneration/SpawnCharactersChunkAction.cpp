/*
 * Spawns a chunk's enemies and completes the action when the last of them dies. Initialize fetches
 * the creator, Activate spawns and subscribes to each enemy's Died event, and OnCharacterDied
 * counts down _aliveCharactersCount. When nothing can be spawned for lack of spawn points or a
 * creator, the count drops to zero and the action completes within Activate, so the chunk can
 * still be finished.
 */
#include "game/combat/Raid/ProceduralGeneration/SpawnCharactersChunkAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"

#include <string>

namespace Quorvane::Raid::ProceduralGeneration
{

void SpawnCharactersChunkAction::Initialize()
{
    // May end up empty; Activate checks it and logs an error only if there are enemies to spawn.
    _charactersCreator.Reset(Core::LevelServices::GetService<Characters::ICharactersCreator>());
}

void SpawnCharactersChunkAction::Activate(int chunkIndex)
{
    const int count = chunkIndex * _spawnMultiplier;
    // Holds the full count before the first spawn, so an enemy dying while others are still being
    // made can't bring it to zero early.
    _aliveCharactersCount = count;
    // With a multiplier of 0 neither a prefab nor spawn points are needed.
    if (count > 0)
    {
        if (!_prefab)
            Helpers::ThrowMisconfigured(*this, "SpawnCharactersChunkAction", "has no _prefab");
        for (const engine::Ref<engine::Transform>& point : _spawnPoints)
            if (!point)
                Helpers::ThrowMisconfigured(*this, "SpawnCharactersChunkAction", "has an empty slot in _spawnPoints");
        if (_spawnPoints.empty())
        {
            // Nobody to place anywhere: the chunk must not stay locked behind enemies that never came.
            engine::Log::Error("SpawnCharactersChunkAction '" + GetGameObject().Name() +
                                   "' has no _spawnPoints: " + std::to_string(count) + " enemies not spawned",
                               this);
            _aliveCharactersCount = 0;
        }
        else if (Characters::ICharactersCreator* creator = _charactersCreator.Get())
        {
            // New enemies are added to those of any earlier activation; the list is not cleared.
            _spawned.reserve(_spawned.size() + static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
            {
                // Goes round the points in turn: chunk 3 with a multiplier of 2 brings 6 enemies,
                // which over 4 points land on 0, 1, 2, 3, 0, 1.
                const engine::Transform& point = *_spawnPoints[static_cast<std::size_t>(i) % _spawnPoints.size()];
                // A random point in a circle around the spawn point; its y becomes the world z
                // below, so the height stays that of the spawn point.
                const engine::Vector2 offset = engine::Random::InsideUnitCircle() * _maxOffsetFromSpawnPoint;
                const engine::Vector3 position = point.Position() + engine::Vector3{offset.x, 0.0f, offset.y};
                Characters::Character& enemy =
                    creator->CreateCharacter(*_prefab, position, point.Rotation(), &GetTransform(), nullptr);
                _spawned.emplace_back(enemy);
                enemy.Health().Died().Subscribe(this, &SpawnCharactersChunkAction::OnCharacterDied);
            }
        }
        else
        {
            engine::Log::Error("SpawnCharactersChunkAction '" + GetGameObject().Name() +
                                   "' found no characters creator: " + std::to_string(count) + " enemies not spawned",
                               this);
            _aliveCharactersCount = 0;
        }
    }
    // Covers a count of zero as well as both error cases above, where no death would ever come to
    // complete the action.
    if (_aliveCharactersCount <= 0)
        InvokeCompleted();
}

void SpawnCharactersChunkAction::OnCharacterDied(Combat::Health::IDamageable& health)
{
    // Each enemy is counted down once, even if its Died event were raised again.
    health.Died().Unsubscribe(this, &SpawnCharactersChunkAction::OnCharacterDied);
    --_aliveCharactersCount;
    if (_aliveCharactersCount <= 0)
        InvokeCompleted();
}

void SpawnCharactersChunkAction::OnDestroy()
{
    // The list still holds enemies that died or were destroyed, so each Ref is checked first.
    for (const engine::Ref<Characters::Character>& character : _spawned)
        if (Characters::Character* alive = character.Get())
            alive->Health().Died().Unsubscribe(this, &SpawnCharactersChunkAction::OnCharacterDied);
}

void SpawnCharactersChunkAction::Reflect(engine::FieldVisitor& visitor)
{
    ChunkAction::Reflect(visitor);
    visitor("_prefab", _prefab);
    visitor("_spawnMultiplier", _spawnMultiplier);
    visitor("_maxOffsetFromSpawnPoint", _maxOffsetFromSpawnPoint);
    visitor("_spawnPoints", _spawnPoints);
}

} // namespace Quorvane::Raid::ProceduralGeneration
