/*
 * Works out how many extra enemies a replayed raid gets and spawns them around the child
 * transforms. Construct stores the creator and the completion count, and Initialize turns that
 * count into a number of enemies and spawns them at once, so Construct has to come first.
 */
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>
#include <vector>

namespace Quorvane::Environment::Raid
{

void CreateAdditionalEnemiesOnNewRaids::Construct(Characters::ICharactersCreator& charactersCreator,
                                                  int completedRaidsCount)
{
    _charactersCreator.Reset(&charactersCreator);
    // A negative count is treated as a raid never completed.
    _completedRaidsCount = std::max(0, completedRaidsCount);
}

void CreateAdditionalEnemiesOnNewRaids::Initialize()
{
    // With the default 1 and 2: no completions give 0 enemies, one gives 1 + 1 * 2 = 3, two give 1
    // + 2 * 2 = 5. Negative settings count as 0.
    const int first = _completedRaidsCount > 0 ? std::max(0, _additionalFightersAfterFirstRaid) : 0;
    _additionalEnemiesCount = first + _completedRaidsCount * std::max(0, _spawnCountMultiplier);
    CreateAdditionalEnemies(_additionalEnemiesCount);
}

void CreateAdditionalEnemiesOnNewRaids::CreateAdditionalEnemies(int enemiesCount)
{
    const int pointsCount = GetTransform().ChildCount();
    // Checked before the enemy count, so missing points are warned of even on a first play that
    // needs no enemies. It also keeps the modulo below from dividing by zero.
    if (pointsCount == 0)
    {
        engine::Log::Warning("No Spawn Points For Additional Enemies!", this);
        return;
    }
    if (enemiesCount <= 0)
        return;
    // Checked only once there is someone to spawn; a missing prefab goes unnoticed until the raid
    // has been completed.
    if (!_warriorPrefab)
        Helpers::ThrowMisconfigured(*this, "CreateAdditionalEnemiesOnNewRaids", "has no _warriorPrefab");
    if (!_charactersCreator)
        Helpers::ThrowMisconfigured(*this, "CreateAdditionalEnemiesOnNewRaids", "was not constructed");

    // The enemies become children too: the points are the children that stood before the first one came.
    const std::vector<engine::Transform*> points = GetTransform().Children();
    for (int i = 0; i < enemiesCount; ++i)
    {
        // Points are taken in turn: with 3 points, 5 enemies go to 0, 1, 2, 0, 1.
        const engine::Transform& point = *points[static_cast<std::size_t>(i % pointsCount)];
        const engine::Vector2 offset = engine::Random::InsideUnitCircle() * _maxOffsetFromSpawnPoint;
        // The circle's y becomes the world's z, so the enemy keeps its point's height.
        const engine::Vector3 position = point.Position() + engine::Vector3{offset.x, 0.0f, offset.y};
        _charactersCreator->CreateCharacter(*_warriorPrefab, position, point.Rotation(), &GetTransform(), nullptr);
    }
}

void CreateAdditionalEnemiesOnNewRaids::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_warriorPrefab", _warriorPrefab);
    visitor("_spawnCountMultiplier", _spawnCountMultiplier);
    visitor("_additionalFightersAfterFirstRaid", _additionalFightersAfterFirstRaid);
    visitor("_maxOffsetFromSpawnPoint", _maxOffsetFromSpawnPoint);
}

} // namespace Quorvane::Environment::Raid
