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

// The ground arrows from the hero to the progression's current step, a level service. So far it keeps what it
// will draw with and points the arrows when asked.
class ArrowsToLevelProgression final : public engine::Component, public ILevelService
{
public:
    void Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                   ArrowPathVisualization& arrowPathVisualization);
    // Once; later calls do nothing.
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

    // Points the arrows from the hero at the current step, whatever the automatic mode; nothing without a step.
    void ForceUpdateArrowsToCurrentTarget();
    bool AutoUpdateArrowsWithLevelProgression() const { return _autoUpdateArrowsWithLevelProgression; }
    void SetAutoUpdateArrowsWithLevelProgression(bool value) { _autoUpdateArrowsWithLevelProgression = value; }
    Characters::Player* Player() const { return _player.Get(); }
    ArrowPathVisualization* ArrowsPath() const { return _arrowPathVisualization.Get(); }

private:
    bool _autoUpdateArrowsWithLevelProgression = true;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<ArrowPathVisualization> _arrowPathVisualization;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
