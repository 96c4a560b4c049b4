#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Level::Arrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Level::Arrows

namespace Quorvane::Level::Tutorial
{

// The early scenes' arrows that lead the hero step by step to the progression's targets. It stands so far as the
// scene steps use it: it keeps what it is handed and whether it has started.
class DetailedArrowsTutorial final : public engine::Component
{
public:
    void Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                   Arrows::ArrowPathVisualization& arrowPathVisualization,
                   Arrows::ArrowsToLevelProgression& arrowsToLevelProgression);
    void Initialize() { _initialized = true; }

    bool IsConstructed() const { return static_cast<bool>(_player); }
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Arrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Arrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Tutorial
