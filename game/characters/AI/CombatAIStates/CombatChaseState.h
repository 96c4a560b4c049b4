#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAIStates/CombatBrainStateBase.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class CharacterMovementBase;
class CharacterNavMeshMovement;
} // namespace Quorvane::Characters

namespace Quorvane::AI::Combat
{

// Keeps the fighter at its chase distance from the target, at a random angle around it, facing it; it stands a
// while once there, then takes a new spot, and re-positions when the target walks away from the spot.
class CombatChaseState final : public CombatBrainStateBase
{
public:
    // At this chase distance or closer the fighter comes straight at the target. [Units: wu]
    static constexpr float DISTANCE_TO_FACE_STRAIGHT = 2.0f;
    // Halvings of a spot's offset from the target that bring it into the fight bounds, at most.
    static constexpr int MAX_SPOT_PULLS_INTO_BOUNDS = 4;

    CombatChaseState();
    ~CombatChaseState() override;
    // Copies the designer-set tuning only, never the state or the listeners.
    CombatChaseState& operator=(const CombatChaseState& other)
    {
        _maxAngleDeviationFromTarget = other._maxAngleDeviationFromTarget;
        _moveOrTargetLook = other._moveOrTargetLook;
        _additionalDistanceToTarget = other._additionalDistanceToTarget;
        _standTime = other._standTime;
        _timeBetweenDistanceCheck = other._timeBetweenDistanceCheck;
        return *this;
    }

    // Once, at the AI's start; a movement that is not a navigation-mesh one is steered without its turning switches.
    void Construct(CombatAI& combatAI, Characters::CharacterMovementBase* movement);
    // [Units: wu]
    void SetChaseTarget(engine::Transform& chaseTarget, float distanceFromTarget);
    void RemoveCurrentTarget() { _chaseTarget.Reset(); }
    engine::Transform* ChaseTarget() const { return _chaseTarget.Get(); }
    float DistanceFromTarget() const { return _distanceFromTarget; }
    bool IsStanding() const { return _isStanding; }

    void FindAndSetPositionNearTarget();
    void RotateToTarget();
    void TryUpdateTargetPosition();

    void StateEntered(CombatAI& combatAI) override;
    void StateExited(CombatAI& combatAI) override;
    void StateUpdated(CombatAI& combatAI, float deltaTime) override;
    void ReachedDestination(CombatAI& combatAI, const engine::Vector3& reachedPosition) override;

    void Reflect(engine::FieldVisitor& visitor);

private:
    void OnDelayTimerFinished(Helpers::SimpleTimer& timer);
    void OnStandTimerFinished(Helpers::SimpleTimer& timer);
    void SetNavMeshTurning(bool byAgent);

    // [Units: deg]
    float _maxAngleDeviationFromTarget = 180.0f;
    // 0 faces the running direction, 1 the target. [Limit: 0..1]
    float _moveOrTargetLook = 0.5f;
    // [Units: wu]
    Helpers::RangeFloat _additionalDistanceToTarget{-1.0f, 0.0f};
    // [Units: s]
    Helpers::RangeFloat _standTime{2.0f, 4.0f};
    // [Units: s]
    Helpers::RangeFloat _timeBetweenDistanceCheck{0.1f, 0.5f};
    engine::Ref<CombatAI> _combatAI;
    engine::Ref<Characters::CharacterMovementBase> _movement;
    engine::Ref<Characters::CharacterNavMeshMovement> _navMeshMovement;
    engine::Ref<engine::Transform> _chaseTarget;
    float _distanceFromTarget = 0.0f;
    bool _isStanding = false;
    Helpers::SimpleTimer _delayTimer{0.0f};
    Helpers::SimpleTimer _standTimer{0.0f};
    bool _constructed = false;
};

} // namespace Quorvane::AI::Combat
