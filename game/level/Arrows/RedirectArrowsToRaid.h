#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class IPlayerProvider;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

namespace Quorvane::Level::Arrows
{

// Points the ground arrows to the raid start while the mission raid was never completed. It stands so far as the
// main city's step uses it: it keeps what it is handed and notes whether it has started; the redirection, and with
// it the mission panel it writes to, come with the level flow.
class RedirectArrowsToRaid final : public engine::Component
{
public:
    void Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   Characters::IPlayerProvider& playerProvider,
                   Quorvane::Progression::LevelProgression& levelProgression,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<Characters::IPlayerProvider> _playerProvider;
    engine::Ref<Quorvane::Progression::LevelProgression> _levelProgression;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Arrows
