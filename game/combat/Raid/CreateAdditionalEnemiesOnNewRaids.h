#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class ICharactersCreator;
}

namespace Quorvane::Combat::Raid
{

// More enemies each time a raid is played again. It stands so far as the raid step uses it: it works out how
// many it would add; placing them comes with the raids.
class CreateAdditionalEnemiesOnNewRaids final : public engine::Component
{
public:
    void Construct(Characters::ICharactersCreator& charactersCreator, int completedRaidsCount);
    // The first replay adds _additionalFightersAfterFirstRaid, and each completion _spawnCountMultiplier more.
    void Initialize();

    int CompletedRaidsCount() const { return _completedRaidsCount; }
    int AdditionalEnemiesCount() const { return _additionalEnemiesCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // [Limit: >= 0]
    int _additionalFightersAfterFirstRaid = 1;
    // [Limit: >= 0]
    int _spawnCountMultiplier = 1;
    engine::Ref<Characters::ICharactersCreator> _charactersCreator;
    int _completedRaidsCount = 0;
    int _additionalEnemiesCount = 0;
};

} // namespace Quorvane::Combat::Raid
