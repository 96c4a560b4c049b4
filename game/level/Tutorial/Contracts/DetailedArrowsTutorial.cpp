#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"

#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::Tutorial::DetailedArrows
{

void DetailedArrowsTutorial::Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                                       Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                                       Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression)
{
    _levelProgression.Reset(&levelProgression);
    _player.Reset(&player);
    _arrowPathVisualization.Reset(&arrowPathVisualization);
    _arrowsToLevelProgression.Reset(&arrowsToLevelProgression);
}

bool DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(const Level::Progression::ProgressTarget* progressTarget,
                                                           SpendZones::IResourceSpendZone*& spendZone)
{
    spendZone = nullptr;
    if (const auto* opener = dynamic_cast<const WorldJobs::Openers::WorldOpener*>(progressTarget))
        spendZone = opener->SpendZone();
    else if (const auto* tileOpener = dynamic_cast<const Quorvane::SpendZone::OpenTileBySpendZone*>(progressTarget))
        spendZone = tileOpener->SpendZone();
    return spendZone != nullptr;
}

bool DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(const Characters::Character& character,
                                                                       const SpendZones::IResourceSpendZone& zone)
{
    // Every zone the game places is a ResourceSpendZone; any other kind needs nothing.
    const auto* spendZone = dynamic_cast<const SpendZones::ResourceSpendZone*>(&zone);
    if (!spendZone)
        return false;
    const WorldResources::WorldResourcesHolder* holder = character.FindResourcesHolder();
    const MetaStorages::IMetaStorage* storage = character.MetaStorage();
    for (const SpendZones::SpendData& data : spendZone->ResourcesToSpend())
    {
        const WorldResources::WorldResourceType* kind = data.ResourceType();
        if (data.IsFilled() || !kind)
            continue;
        if (holder && holder->HasResourceOfType(kind))
            return true;
        if (storage && storage->HasStoredResourcesOfType(*kind))
            return true;
    }
    return false;
}

} // namespace Quorvane::Tutorial::DetailedArrows
