#include "game/level/Arrows/ArrowsToLevelProgression.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowsToLevelProgression::Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                                         ArrowPathVisualization& arrowPathVisualization)
{
    _player = engine::Ref<Characters::Player>(player);
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _arrowPathVisualization = engine::Ref<ArrowPathVisualization>(arrowPathVisualization);
}

void ArrowsToLevelProgression::ForceUpdateArrowsToCurrentTarget()
{
    if (!_levelProgression || !_player || !_arrowPathVisualization)
        return;
    if (auto* target = _levelProgression->CurrentTarget())
        _arrowPathVisualization->ShowPath(_player->GetTransform(), target->LookShowPosition());
}

} // namespace Quorvane::Environment::PointingArrows
