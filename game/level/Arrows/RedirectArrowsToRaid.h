#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class IPlayerProvider;
}

namespace Quorvane::Combat::Raid
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Level::Arrows
{

class ArrowPathVisualization;

// Points the ground arrows to the raid start while the mission raid was never completed. It stands so far as the
// main city's step uses it: it keeps what it is handed and notes whether it has started; the redirection, and with
// it the mission panel it writes to, come with the level flow.
class RedirectArrowsToRaid final : public engine::Component
{
public:
    void Construct(Combat::Raid::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   Characters::IPlayerProvider& playerProvider, Progression::LevelProgression& levelProgression,
                   ArrowPathVisualization& arrowPathVisualization);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Combat::Raid::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<Characters::IPlayerProvider> _playerProvider;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<ArrowPathVisualization> _arrowPathVisualization;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Arrows
