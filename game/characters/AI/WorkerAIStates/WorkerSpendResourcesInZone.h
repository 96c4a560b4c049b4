#pragma once

#include "engine/core/Ref.h"
#include "game/core/Timers/SimpleTimer.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::AI::Worker
{
class WorkerAI;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
} // namespace Quorvane::Progression

namespace Quorvane::SpendZones
{
class IResourceSpendZone;
}

namespace Quorvane::AI::Worker
{

// The spend-zone trips: follows the spend zone of the progression's current step and, every
// `_delayBetweenSearchForSpendZone` while the worker carries or stores a kind that zone still needs, stops the job
// search and walks the worker into the zone, which then collects from it. With nothing left to pay, the search
// resumes. The worker advances the timer only when its trips are allowed.
//
// In a scene without a level progression the part stays inert.
class WorkerSpendResourcesInZone final
{
public:
    // Looks the scene's level progression up, when it has one.
    void Construct(WorkerAI& workerAI);
    void Initialize();
    // Stops listening; for the worker's teardown.
    void Release();
    void Update(float deltaTime);
    void OnShowedNewTarget(Level::Progression::ProgressTarget& target);
    void OnTimerFinished(Helpers::SimpleTimer& timer);

    SpendZones::IResourceSpendZone* CurrentSpendZoneTarget() const { return _currentSpendZoneTarget.Get(); }
    Progression::LevelProgression* LevelProgression() const { return _levelProgression.Get(); }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: > 0]
    float _delayBetweenSearchForSpendZone = 1.0f;
    engine::Ref<WorkerAI> _workerAI;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<SpendZones::IResourceSpendZone> _currentSpendZoneTarget;
    Helpers::SimpleTimer _timer{1.0f};
    bool _initialized = false;
};

} // namespace Quorvane::AI::Worker
