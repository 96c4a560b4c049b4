#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

#include <vector>

namespace engine
{
class Object;
}

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatAttackers;
class ICombatTarget;
} // namespace Quorvane::Combat

namespace Quorvane::AI::Combat
{

class CombatAI;

// Picks the fighter's chase target and re-picks it on random timers: the nearest enemy in the fight bounds that
// still has room for a close attacker, else the first one. It registers the fighter among its target's
// attackers; the first attacker of a target (the main fighter) keeps it until it drops it, the others turn on
// whoever attacks them first and the crowded ones look for a less crowded target.
class CombatSearchForTargetsState
{
public:
    CombatSearchForTargetsState() = default;
    CombatSearchForTargetsState(const CombatSearchForTargetsState&) = delete;
    // Copies the designer-set tuning only, never the state or the listeners.
    CombatSearchForTargetsState& operator=(const CombatSearchForTargetsState& other)
    {
        _maxAttackersToAllowAttack = other._maxAttackersToAllowAttack;
        _timeBetweenSearchNewTargets = other._timeBetweenSearchNewTargets;
        _targetChaseTime = other._targetChaseTime;
        _additionalDistanceToFoolAround = other._additionalDistanceToFoolAround;
        _scaredAfterAttackersCount = other._scaredAfterAttackersCount;
        _additionalDistanceIfScared = other._additionalDistanceIfScared;
        _canFindNewTargets = other._canFindNewTargets;
        return *this;
    }
    ~CombatSearchForTargetsState();

    // Once, at the AI's start: the possible targets are the near enemies of the AI's combat.
    void Initialize(CombatAI& combatAI);
    // Stops listening to everything (the AI is going away); the target is not told.
    void Dispose();
    // [Units: s]
    void Update(float deltaTime);

    void TryFindNewTarget();
    // None for an empty list.
    Quorvane::Combat::ICombatTarget*
    TryFindNewTarget(const std::vector<engine::Ref<Quorvane::Combat::ICombatTarget>>& targets) const;
    void ChaseNewTarget(Quorvane::Combat::ICombatTarget& chaseTarget);
    void StartChase(Quorvane::Combat::ICombatTarget& target);
    void StartCombatInPointOrChase(Quorvane::Combat::ICombatTarget& target);
    void RemoveOldCombatTarget();
    void LastEnemyExited();

    bool CanFindNewTargets() const { return _canFindNewTargets; }
    void SetCanFindNewTargets(bool value) { _canFindNewTargets = value; }
    Quorvane::Combat::ICombatTarget* CurrentCombatTarget() const { return _currentCombatTarget.Get(); }
    bool IsMainFighter() const { return _isMainFighter; }
    int MaxAttackersToAllowAttack() const { return _maxAttackersToAllowAttack; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    void OnFindNewTargetTimerFinished(Helpers::SimpleTimer& timer);
    void OnChaseNewTargetTimerFinished(Helpers::SimpleTimer& timer);
    void OnAttackersCountChanged(Quorvane::Combat::CombatAttackers& attackers);
    void OnRegisteredFirstAttacker(Quorvane::Combat::CharacterCombat& attacker);
    void OnCurrentTargetDied(engine::Object& sender);
    void UnsubscribeFromTarget(Quorvane::Combat::ICombatTarget& target);
    const std::vector<engine::Ref<Quorvane::Combat::ICombatTarget>>* PossibleTargets() const;

    int _maxAttackersToAllowAttack = 2;
    // [Units: s]
    Helpers::RangeFloat _timeBetweenSearchNewTargets{0.7f, 1.3f};
    // [Units: s]
    Helpers::RangeFloat _targetChaseTime{1.0f, 2.0f};
    // [Units: wu]
    Helpers::RangeFloat _additionalDistanceToFoolAround{1.0f, 4.0f};
    int _scaredAfterAttackersCount = 1;
    // [Units: wu]
    Helpers::RangeFloat _additionalDistanceIfScared{3.0f, 5.0f};
    bool _canFindNewTargets = true;
    Helpers::SimpleTimer _findNewTargetTimer{0.0f};
    Helpers::SimpleTimer _chaseNewTargetTimer{0.0f};
    engine::Ref<CombatAI> _ownerAI;
    engine::Ref<Quorvane::Combat::CharacterCombat> _ownerCombat;
    engine::Ref<Quorvane::Combat::ICombatTarget> _currentCombatTarget;
    bool _isMainFighter = false;
    bool _initialized = false;
};

} // namespace Quorvane::AI::Combat
