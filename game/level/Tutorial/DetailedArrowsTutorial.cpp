/*
 * Stores the level objects handed to the arrows' component; no arrow logic runs here.
 */
#include "game/level/Tutorial/DetailedArrowsTutorial.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::Level::Tutorial
{

// Sets all four references together, which matters because IsConstructed looks at _player alone. A
// second call replaces the whole set.
void DetailedArrowsTutorial::Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                                       Arrows::ArrowPathVisualization& arrowPathVisualization,
                                       Arrows::ArrowsToLevelProgression& arrowsToLevelProgression)
{
    _levelProgression.Reset(&levelProgression);
    _player.Reset(&player);
    _arrowPathVisualization.Reset(&arrowPathVisualization);
    _arrowsToLevelProgression.Reset(&arrowsToLevelProgression);
}

} // namespace Quorvane::Level::Tutorial
