#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

#include <memory>

namespace engine
{
class Transform;
}

namespace Quorvane::AI::Dragon
{

class DragonAI;

// Runs in every state: every 0.22 s it checks whether the followed target has gone too far from the dragon's
// goal and, if so, sends the dragon to a new goal around it. Outside the main city every distance is doubled.
class DragonSearchState
{
public:
    void Construct(DragonAI& dragonAI, bool isMainCity);
    // Once: makes the check timer and takes the dragon's position as its first goal.
    void Initialize();
    void UpdateTimer(float deltaTime);
    void SetFollowTarget(engine::Ref<engine::Transform> followTarget);
    void TryRepositionDragon(Helpers::SimpleTimer& timer);
    void TryRepositionDragon();
    void RepositionDragon();

    engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    const engine::Vector3& TargetMovePoint() const { return _targetMovePoint; }
    float DistanceMultiplier() const { return _distanceMultiplier; }

    // The tuning fields; the follow target is the AI's own field, handed over at its start.
    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::Transform> _followTarget;
    float _nonMainCityDistanceMultiplier = 2.0f;
    // [Units: wu]
    float _maxDistanceToResposition = 5.0f;
    // [Units: wu]
    Helpers::RangeFloat _offetFromTarget{1.3f, 3.0f};
    // [Units: s]
    float _delayBetweenCheckDistance = 0.22f;
    std::unique_ptr<Helpers::SimpleTimer> _delayTimer;
    float _distanceMultiplier = 1.0f;
    // The owning AI: the part lives inside it.
    DragonAI* _dragonAI = nullptr;
    engine::Vector3 _targetMovePoint{0.0f};
};

} // namespace Quorvane::AI::Dragon
