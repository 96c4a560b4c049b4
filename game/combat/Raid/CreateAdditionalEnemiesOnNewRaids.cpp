#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"

#include <algorithm>

namespace Quorvane::Combat::Raid
{

void CreateAdditionalEnemiesOnNewRaids::Construct(Characters::ICharactersCreator& charactersCreator,
                                                  int completedRaidsCount)
{
    _charactersCreator.Reset(&charactersCreator);
    _completedRaidsCount = std::max(0, completedRaidsCount);
}

void CreateAdditionalEnemiesOnNewRaids::Initialize()
{
    const int first = _completedRaidsCount > 0 ? std::max(0, _additionalFightersAfterFirstRaid) : 0;
    _additionalEnemiesCount = first + _completedRaidsCount * std::max(0, _spawnCountMultiplier);
}

void CreateAdditionalEnemiesOnNewRaids::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_additionalFightersAfterFirstRaid", _additionalFightersAfterFirstRaid);
    visitor("_spawnCountMultiplier", _spawnCountMultiplier);
}

} // namespace Quorvane::Combat::Raid
