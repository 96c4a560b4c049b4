#include "game/level/Arrows/RedirectArrowsToRaid.h"

#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::Level::Arrows
{

void RedirectArrowsToRaid::Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                     Characters::IPlayerProvider& playerProvider,
                                     Quorvane::Progression::LevelProgression& levelProgression,
                                     Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization)
{
    _globalRaidsPlayer.Reset(&globalGameRaidsPlayer);
    _playerProvider.Reset(&playerProvider);
    _levelProgression.Reset(&levelProgression);
    _arrowPathVisualization.Reset(&arrowPathVisualization);
}

} // namespace Quorvane::Level::Arrows
