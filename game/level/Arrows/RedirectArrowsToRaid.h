#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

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
class MissionData;
} // namespace Quorvane::Progression

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::Level::Arrows
{

// Points the ground arrows from the hero to the raid start, and shows the raid mission on the mission panel, while
// the world map's mission raid was never completed: at the start (at once and again 0.2 s later, after the arrows'
// own first pointing) and on every newly shown step but a complete-raid step. It never hides anything: once the
// raid was completed the progression's own arrows and missions go on.
//
// It subscribes to the progression while the scene starts, before the arrows' follower does two frames later, so
// on a new step it acts first and the follower's own pointing, when its automatic mode is on, comes after it.
class RedirectArrowsToRaid final : public engine::Component
{
public:
    // A scene without a mission panel (none on its main canvas) is accepted with a warning: then only the arrows
    // are redirected.
    void Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   Characters::IPlayerProvider& playerProvider,
                   Quorvane::Progression::LevelProgression& levelProgression,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                   UI::Missions::MissionDisplayUI* missionsDisplay);
    // Once; later calls do nothing. A component without its raid point or its mission is a configuration error.
    void Initialize();

    // Redirects for that step, as described above; nothing for none.
    void TryRedirectArrows(Level::Progression::ProgressTarget* newProgressionTarget);
    // The same for the progression's current step.
    void RedirectArrowsToCurrentTarget();

    bool IsInitialized() const { return _initialized; }
    UI::Missions::MissionDisplayUI* MissionsDisplay() const { return _missionsDisplay.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShowedNewTarget(Level::Progression::ProgressTarget& newTarget);

    engine::Ref<engine::Transform> _raidPoint;
    engine::Ref<Quorvane::Progression::MissionData> _defaultCompleteRaidMission;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<Characters::IPlayerProvider> _playerProvider;
    engine::Ref<Quorvane::Progression::LevelProgression> _levelProgression;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionsDisplay;
    bool _initialized = false;
    // Scaled time until the repeat. [Units: s]
    float _repeatTimeLeft = 0.0f;
};

} // namespace Quorvane::Level::Arrows
