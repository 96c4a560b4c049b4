#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <cstdint>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Environment::PointingArrows
{

class ArrowPathVisualization;

// Keeps the ground arrows pointing from the hero at the progression's current step, a level service. It starts
// following two frames after Initialize (the first arrows appear then, not at once); a scene with no current step
// at that moment (its progression complete) is never followed. Scene scripts that hold the arrows for something
// else switch the automatic mode off; switching it changes nothing by itself: with it off new steps leave the
// arrows where the script put them and the progression's end does not hide them, and turning it on re-points
// nothing until the next step is shown.
class ArrowsToLevelProgression final : public engine::Component, public ILevelService
{
public:
    void Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                   ArrowPathVisualization& arrowPathVisualization);
    // Once; later calls do nothing. Starts the delayed start.
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    // True from the delayed start on, when the scene had a current step then.
    bool IsFollowingProgression() const { return _following; }

    // Points the arrows from the hero at the current step, whatever the automatic mode; nothing without a step.
    void ForceUpdateArrowsToCurrentTarget();
    bool AutoUpdateArrowsWithLevelProgression() const { return _autoUpdateArrowsWithLevelProgression; }
    void SetAutoUpdateArrowsWithLevelProgression(bool value) { _autoUpdateArrowsWithLevelProgression = value; }
    Characters::Player* Player() const { return _player.Get(); }
    ArrowPathVisualization* ArrowsPath() const { return _arrowPathVisualization.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DelayedStart();
    void PointAt(const Level::Progression::ProgressTarget& target);
    void OnShowedNewTarget(Level::Progression::ProgressTarget& newTarget);
    void OnAllTargetsCompleted();

    bool _autoUpdateArrowsWithLevelProgression = true;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<ArrowPathVisualization> _arrowPathVisualization;
    bool _initialized = false;
    bool _following = false;
    std::int64_t _startFrame = 0;
};

} // namespace Quorvane::Environment::PointingArrows
