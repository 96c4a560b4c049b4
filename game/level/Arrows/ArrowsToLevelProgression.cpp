#include "game/level/Arrows/ArrowsToLevelProgression.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowsToLevelProgression::Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                                         ArrowPathVisualization& arrowPathVisualization)
{
    _player = engine::Ref<Characters::Player>(player);
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _arrowPathVisualization = engine::Ref<ArrowPathVisualization>(arrowPathVisualization);
}

} // namespace Quorvane::Environment::PointingArrows
