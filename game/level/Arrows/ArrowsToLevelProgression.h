#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Environment::PointingArrows
{

class ArrowPathVisualization;

// The ground arrows from the hero to the progression's current step, a level service. So far it only keeps what it
// will draw with.
class ArrowsToLevelProgression final : public engine::Component, public ILevelService
{
public:
    void Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                   ArrowPathVisualization& arrowPathVisualization);
    // Once; later calls do nothing.
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Characters::Player> _player;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<ArrowPathVisualization> _arrowPathVisualization;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
