#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
class ICharactersCreator;
} // namespace Quorvane::Characters

namespace Quorvane::Environment::Raid
{

// More enemies each time a raid is played again, placed around the component's child transforms.
class CreateAdditionalEnemiesOnNewRaids final : public engine::Component
{
public:
    void Construct(Characters::ICharactersCreator& charactersCreator, int completedRaidsCount);
    // The first replay adds _additionalFightersAfterFirstRaid, and each completion _spawnCountMultiplier more.
    void Initialize();
    // Enemy i stands near child i modulo the children counted before any enemy was made.
    void CreateAdditionalEnemies(int enemiesCount);

    int CompletedRaidsCount() const { return _completedRaidsCount; }
    int AdditionalEnemiesCount() const { return _additionalEnemiesCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Character> _warriorPrefab;
    // [Limit: >= 0]
    int _spawnCountMultiplier = 2;
    // [Limit: >= 0]
    int _additionalFightersAfterFirstRaid = 1;
    // [Limit: >= 0]
    float _maxOffsetFromSpawnPoint = 2.0f;
    engine::Ref<Characters::ICharactersCreator> _charactersCreator;
    int _completedRaidsCount = 0;
    int _additionalEnemiesCount = 0;
};

} // namespace Quorvane::Environment::Raid
