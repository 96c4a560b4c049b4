#include "game/characters/AI/CombatAIStates/CombatChaseState.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterNavMeshMovement.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Quorvane::AI::Combat
{

namespace
{
engine::Vector3 NormalizedOrZero(const engine::Vector3& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : engine::Vector3{0.0f};
}
engine::Vector3 Flat(const engine::Vector3& vector)
{
    return engine::Vector3{vector.x, 0.0f, vector.z};
}
} // namespace

CombatChaseState::CombatChaseState() = default;

CombatChaseState::~CombatChaseState()
{
    if (_constructed)
    {
        _delayTimer.Finished.Unsubscribe(this, &CombatChaseState::OnDelayTimerFinished);
        _standTimer.Finished.Unsubscribe(this, &CombatChaseState::OnStandTimerFinished);
    }
}

void CombatChaseState::Construct(CombatAI& combatAI, Characters::CharacterMovementBase* movement)
{
    _combatAI.Reset(&combatAI);
    _movement.Reset(movement);
    _navMeshMovement.Reset(dynamic_cast<Characters::CharacterNavMeshMovement*>(movement));
    _delayTimer.SetTimeLeft(_timeBetweenDistanceCheck.RandomValue());
    _standTimer.SetTimeLeft(_standTime.RandomValue());
    if (_constructed)
        return;
    _constructed = true;
    _delayTimer.Finished.Subscribe(this, &CombatChaseState::OnDelayTimerFinished);
    _standTimer.Finished.Subscribe(this, &CombatChaseState::OnStandTimerFinished);
}

void CombatChaseState::SetChaseTarget(engine::Transform& chaseTarget, float distanceFromTarget)
{
    _chaseTarget.Reset(&chaseTarget);
    _distanceFromTarget = distanceFromTarget;
}

void CombatChaseState::StateEntered(CombatAI&)
{
    _delayTimer.SetTimeLeft(_timeBetweenDistanceCheck.RandomValue());
    _standTimer.SetTimeLeft(_standTime.RandomValue());
    _isStanding = false;
    SetNavMeshTurning(false);
    FindAndSetPositionNearTarget();
}

void CombatChaseState::StateExited(CombatAI&)
{
    SetNavMeshTurning(true);
}

void CombatChaseState::SetNavMeshTurning(bool byAgent)
{
    // While chasing, the body turns to what RotateToTarget asks, also on the run.
    if (Characters::CharacterNavMeshMovement* navMesh = _navMeshMovement.Get())
    {
        navMesh->SetAutoRotationEnabled(byAgent);
        navMesh->SetForceUpdateRotation(!byAgent);
    }
}

void CombatChaseState::FindAndSetPositionNearTarget()
{
    CombatAI* combatAI = _combatAI.Get();
    const engine::Transform* target = _chaseTarget.Get();
    Characters::Character* character = combatAI ? combatAI->FightingCharacter() : nullptr;
    if (!target || !character)
        return;
    const engine::Vector3 targetPosition = target->Position();
    const engine::Vector3 direction = NormalizedOrZero(character->Position() - targetPosition);
    float angle = 0.0f;
    if (_distanceFromTarget > DISTANCE_TO_FACE_STRAIGHT)
        angle = engine::Random::Range(-_maxAngleDeviationFromTarget * 0.5f, _maxAngleDeviationFromTarget * 0.5f);
    const float extra = _additionalDistanceToTarget.RandomValue();
    const engine::Vector3 turned = engine::Quat::AngleAxis(angle, engine::Vec3::Up) * direction;
    engine::Vector3 offset = turned * (_distanceFromTarget + extra);
    // A spot beyond the fight bounds (a scared fighter keeps far off) would take him where his foes rest rather
    // than follow: it comes in along the line to the target until it is inside them.
    for (int step = 0; step < MAX_SPOT_PULLS_INTO_BOUNDS && !combatAI->PositionInFightBounds(targetPosition + offset);
         ++step)
        offset *= 0.5f;
    const engine::Vector3 goal = targetPosition + offset;
    const engine::Vector3 facing = NormalizedOrZero(-Flat(direction));
    _isStanding = false;
    combatAI->MoveTo(goal, facing);
}

void CombatChaseState::RotateToTarget()
{
    CombatAI* combatAI = _combatAI.Get();
    const engine::Transform* target = _chaseTarget.Get();
    Characters::Character* character = combatAI ? combatAI->FightingCharacter() : nullptr;
    Characters::CharacterMovementBase* movement = _movement.Get();
    if (!target || !character || !movement)
        return;
    const engine::Vector3 toTarget = NormalizedOrZero(Flat(target->Position() - character->Position()));
    const engine::Vector3 velocity = movement->MoveDirection();
    if (glm::length(velocity) < 0.3f)
    {
        movement->SetTargetRotation(toTarget);
        return;
    }
    const engine::Vector3 blend = velocity + (toTarget - velocity) * std::clamp(_moveOrTargetLook, 0.0f, 1.0f);
    movement->SetTargetRotation(NormalizedOrZero(blend));
}

void CombatChaseState::TryUpdateTargetPosition()
{
    CombatAI* combatAI = _combatAI.Get();
    const engine::Transform* target = _chaseTarget.Get();
    if (!combatAI || !target)
        return;
    const float distance = glm::distance(target->Position(), combatAI->MoveState().TargetPosition());
    if (distance > _distanceFromTarget + _additionalDistanceToTarget.Max)
        FindAndSetPositionNearTarget();
}

void CombatChaseState::StateUpdated(CombatAI&, float deltaTime)
{
    _delayTimer.Update(deltaTime);
    // The distance check may have sent the fighter to rest.
    if (!IsActiveState())
        return;
    RotateToTarget();
    if (_isStanding)
    {
        _standTimer.Update(deltaTime);
        if (_isStanding)
            return;
    }
    // Every approach keeps checking where the target went, the first one too: a fighter held short of his spot
    // (the crowd's separation from a neighbour can balance his braking there) would otherwise wait for an arrival
    // that never comes while the target walks off.
    if (_delayTimer.TimeFinished())
        _delayTimer.SetTimeLeft(_timeBetweenDistanceCheck.RandomValue());
}

void CombatChaseState::ReachedDestination(CombatAI& combatAI, const engine::Vector3&)
{
    if (!_isStanding)
        _standTimer.SetTimeLeft(_standTime.RandomValue());
    _isStanding = true;
    combatAI.SetActionState(combatAI.IdleActionState());
    RotateToTarget();
}

void CombatChaseState::OnDelayTimerFinished(Helpers::SimpleTimer&)
{
    CombatAI* combatAI = _combatAI.Get();
    const engine::Transform* target = _chaseTarget.Get();
    if (!combatAI || !target)
        return;
    if (!combatAI->PositionInFightBounds(target->Position()))
    {
        // The fighter lets the target go as he goes to rest: holding it, he would keep his place among its
        // attackers with his search standing still (a main fighter's search does not tick, the others' does not
        // look for targets), and nothing would send him back once the target came back into the bounds.
        CombatSearchForTargetsState& search = combatAI->SearchForEnemyState();
        search.RemoveOldCombatTarget();
        search.SetCanFindNewTargets(true);
        combatAI->SetBrainState(combatAI->BrainRestState());
        return;
    }
    TryUpdateTargetPosition();
}

void CombatChaseState::OnStandTimerFinished(Helpers::SimpleTimer&)
{
    FindAndSetPositionNearTarget();
    _delayTimer.SetTimeLeft(_timeBetweenDistanceCheck.RandomValue());
}

void CombatChaseState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_maxAngleDeviationFromTarget", _maxAngleDeviationFromTarget);
    visitor("_moveOrTargetLook", _moveOrTargetLook);
    visitor("_additionalDistanceToTarget", _additionalDistanceToTarget);
    visitor("_standTime", _standTime);
    visitor("_timeBetweenDistanceCheck", _timeBetweenDistanceCheck);
}

} // namespace Quorvane::AI::Combat
