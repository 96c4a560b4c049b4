/*
 * Chooses whom the fighter goes after and at what distance. One timer looks for a target while
 * searching is allowed, the other reconsiders the current one; events from the target and from the
 * fighter's own attackers cut in between. All paths to a new target go through ChaseNewTarget,
 * which drops the old one, registers with the new one and hands the chase state a distance. That
 * distance depends on the fighter's index among the target's attackers, so it is worked out again
 * whenever their number changes.
 */
#include "game/characters/AI/CombatAIStates/CombatSearchForTargetsState.h"

#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Quorvane::AI::Combat
{

CombatSearchForTargetsState::~CombatSearchForTargetsState()
{
    // Takes the listeners off, so that no event calls into a destroyed state.
    Dispose();
}

void CombatSearchForTargetsState::Initialize(CombatAI& combatAI)
{
    if (_initialized)
        return;
    _initialized = true;
    _ownerAI.Reset(&combatAI);
    _ownerCombat.Reset(combatAI.CharacterMeleeCombat());
    _findNewTargetTimer.SetTimeLeft(_timeBetweenSearchNewTargets.RandomValue());
    _chaseNewTargetTimer.SetTimeLeft(_targetChaseTime.RandomValue());
    _findNewTargetTimer.Finished.Subscribe(this, &CombatSearchForTargetsState::OnFindNewTargetTimerFinished);
    _chaseNewTargetTimer.Finished.Subscribe(this, &CombatSearchForTargetsState::OnChaseNewTargetTimerFinished);
    if (Characters::Character* character = combatAI.FightingCharacter())
        character->Attackers().RegisteredFirstAttacker.Subscribe(
            this, &CombatSearchForTargetsState::OnRegisteredFirstAttacker);
}

void CombatSearchForTargetsState::Dispose()
{
    if (!_initialized)
        return;
    _initialized = false;
    if (Quorvane::Combat::ICombatTarget* target = _currentCombatTarget.Get())
        UnsubscribeFromTarget(*target);
    _currentCombatTarget.Reset();
    if (CombatAI* ai = _ownerAI.Get())
        if (Characters::Character* character = ai->FightingCharacter())
            character->Attackers().RegisteredFirstAttacker.Unsubscribe(
                this, &CombatSearchForTargetsState::OnRegisteredFirstAttacker);
}

const std::vector<engine::Ref<Quorvane::Combat::ICombatTarget>>* CombatSearchForTargetsState::PossibleTargets() const
{
    Quorvane::Combat::CharacterCombat* combat = _ownerCombat.Get();
    return combat ? &combat->NearEnemies() : nullptr;
}

void CombatSearchForTargetsState::Update(float deltaTime)
{
    // The main fighter, first to register with its target, lets both timers rest: it neither looks
    // for another target nor reconsiders this one.
    if (_isMainFighter)
        return;
    if (_canFindNewTargets)
        _findNewTargetTimer.Update(deltaTime);
    _chaseNewTargetTimer.Update(deltaTime);
}

Quorvane::Combat::ICombatTarget* CombatSearchForTargetsState::TryFindNewTarget(
    const std::vector<engine::Ref<Quorvane::Combat::ICombatTarget>>& targets) const
{
    if (targets.empty())
        return nullptr;
    const CombatAI* ai = _ownerAI.Get();
    const Characters::Character* character = ai ? ai->FightingCharacter() : nullptr;
    // Without a character there is no position to measure from, so the first listed target is
    // taken unranked.
    if (!ai || !character)
        return targets.front().Get();
    const engine::Vector3 ownPosition = character->Position();
    Quorvane::Combat::ICombatTarget* best = nullptr;
    float bestSquaredDistance = std::numeric_limits<float>::max();
    for (const auto& reference : targets)
    {
        Quorvane::Combat::ICombatTarget* target = reference.Get();
        if (!target)
            continue;
        const engine::Vector3 position = target->Position();
        if (!ai->PositionInFightBounds(position))
            continue;
        const Quorvane::Combat::CombatAttackers& attackers = target->Attackers();
        // The present count stands for the index a newcomer would get: with two attackers listed,
        // it asks whether index 2 may still fight at close range.
        if (!attackers.ShouldAttackInCloseRange(attackers.AttackersCount(), _maxAttackersToAllowAttack))
            continue;
        const engine::Vector3 offset = position - ownPosition;
        const float squaredDistance = glm::dot(offset, offset);
        // Strictly nearer only, so that of equals the earlier one stays.
        if (squaredDistance < bestSquaredDistance)
        {
            best = target;
            bestSquaredDistance = squaredDistance;
        }
    }
    // When no target passes both tests the first listed one is returned, which may be null or out
    // of bounds; callers have to check it.
    return best ? best : targets.front().Get();
}

void CombatSearchForTargetsState::TryFindNewTarget()
{
    const auto* targets = PossibleTargets();
    CombatAI* ai = _ownerAI.Get();
    if (!targets || !ai)
        return;
    Quorvane::Combat::ICombatTarget* target = TryFindNewTarget(*targets);
    // The bounds are tested again because the fallback choice has not been through that test.
    if (target && ai->PositionInFightBounds(target->Position()))
        ChaseNewTarget(*target);
}

void CombatSearchForTargetsState::ChaseNewTarget(Quorvane::Combat::ICombatTarget& chaseTarget)
{
    Quorvane::Combat::CharacterCombat* combat = _ownerCombat.Get();
    if (!combat)
        return;
    // The old target goes first: this clears its listeners, its attacker entry and the main
    // fighter flag, which the registration below then sets anew.
    RemoveOldCombatTarget();
    _currentCombatTarget.Reset(&chaseTarget);
    _isMainFighter = chaseTarget.Attackers().RegisterAttacker(*combat) == 0;
    // After the registration, so that this fighter's own one does not come back to it.
    chaseTarget.LogicBecameDisabled().Add<&CombatSearchForTargetsState::OnCurrentTargetDied>(*this);
    chaseTarget.Attackers().AttackersCountChanged.Add<&CombatSearchForTargetsState::OnAttackersCountChanged>(*this);
    // Needs the registration above, since the distance is worked out from this fighter's index
    // among the attackers.
    StartChase(chaseTarget);
    _canFindNewTargets = false;
}

void CombatSearchForTargetsState::StartChase(Quorvane::Combat::ICombatTarget& target)
{
    CombatAI* ai = _ownerAI.Get();
    Quorvane::Combat::CharacterCombat* combat = _ownerCombat.Get();
    Characters::Character* character = ai ? ai->FightingCharacter() : nullptr;
    if (!ai || !combat || !character)
        return;
    const Quorvane::Combat::Weapons::WeaponStaticData* weapon = combat->WeaponData();
    // The extras add up: an average range of 2, a draw of 3 for standing back and one of 1 for
    // being scared make 6. Without a weapon the base is 0.
    float distance = weapon ? weapon->AverageAttackRange() : 0.0f;
    const Quorvane::Combat::CombatAttackers& targetAttackers = target.Attackers();
    if (!targetAttackers.ShouldAttackInCloseRange(targetAttackers.IndexOfAttacker(*combat), _maxAttackersToAllowAttack))
        distance += _additionalDistanceToFoolAround.RandomValue();
    // Strictly more than the limit: with a limit of 2, the third attacker on this fighter is the
    // one that makes it keep further off.
    if (character->Attackers().AttackersCount() > _scaredAfterAttackersCount)
        distance += _additionalDistanceIfScared.RandomValue();
    // The target is set before the switch, so that the chase state already has it when it takes
    // over.
    ai->ChaseState().SetChaseTarget(target.Transform(), distance);
    ai->SetBrainState(ai->ChaseState());
    // Each start of a chase begins the wait afresh, so the target is reconsidered only after a
    // full draw without a restart.
    _chaseNewTargetTimer.SetTimeLeft(_targetChaseTime.RandomValue());
}

// Only a chase is started here; no CombatPoint is set up.
void CombatSearchForTargetsState::StartCombatInPointOrChase(Quorvane::Combat::ICombatTarget& target)
{
    StartChase(target);
    _canFindNewTargets = false;
}

void CombatSearchForTargetsState::UnsubscribeFromTarget(Quorvane::Combat::ICombatTarget& target)
{
    target.LogicBecameDisabled().Remove<&CombatSearchForTargetsState::OnCurrentTargetDied>(*this);
    target.Attackers().AttackersCountChanged.Remove<&CombatSearchForTargetsState::OnAttackersCountChanged>(*this);
}

void CombatSearchForTargetsState::RemoveOldCombatTarget()
{
    Quorvane::Combat::ICombatTarget* target = _currentCombatTarget.Get();
    if (!target)
    {
        _currentCombatTarget.Reset();
        return;
    }
    _isMainFighter = false;
    // Unsubscribed before the removal below, otherwise the change in count could come back to
    // OnAttackersCountChanged and restart the chase of the target being dropped.
    UnsubscribeFromTarget(*target);
    if (Quorvane::Combat::CharacterCombat* combat = _ownerCombat.Get())
        target->Attackers().RemoveAttacker(*combat);
    _currentCombatTarget.Reset();
    if (CombatAI* ai = _ownerAI.Get())
        ai->SetBrainState(ai->BrainIdle());
}

void CombatSearchForTargetsState::LastEnemyExited()
{
    // The removal leaves the search permission alone, so it is granted separately here.
    RemoveOldCombatTarget();
    _canFindNewTargets = true;
}

void CombatSearchForTargetsState::OnFindNewTargetTimerFinished(Helpers::SimpleTimer&)
{
    _findNewTargetTimer.SetTimeLeft(_timeBetweenSearchNewTargets.RandomValue());
    const auto* targets = PossibleTargets();
    if (targets && !targets->empty())
        TryFindNewTarget();
}

void CombatSearchForTargetsState::OnChaseNewTargetTimerFinished(Helpers::SimpleTimer&)
{
    _chaseNewTargetTimer.SetTimeLeft(_targetChaseTime.RandomValue());
    Quorvane::Combat::ICombatTarget* target = _currentCombatTarget.Get();
    CombatAI* ai = _ownerAI.Get();
    Quorvane::Combat::CharacterCombat* combat = _ownerCombat.Get();
    Characters::Character* character = ai ? ai->FightingCharacter() : nullptr;
    if (!target || !combat || !character)
        return;
    // A fighter turns on the first one who attacks it.
    const Quorvane::Combat::CombatAttackers& ownAttackers = character->Attackers();
    if (ownAttackers.AttackersCount() > 0)
    {
        Characters::Character* firstAttacker =
            ownAttackers.FirstAttacker() ? ownAttackers.FirstAttacker()->Character() : nullptr;
        // Compared as ICombatTarget, because the address of a Character and that of its base part
        // can differ.
        if (firstAttacker && static_cast<Quorvane::Combat::ICombatTarget*>(firstAttacker) != target)
        {
            ChaseNewTarget(*firstAttacker);
            // The local target is now the dropped one, so the crowding test below must not run on
            // it.
            return;
        }
    }
    // Indices count from 0: with a limit of 3, index 3, the fourth attacker, looks elsewhere. If a
    // target is taken, ChaseNewTarget withdraws the permission again; if none is, it stays and the
    // search timer goes on trying.
    if (target->Attackers().IndexOfAttacker(*combat) >= _maxAttackersToAllowAttack)
    {
        _canFindNewTargets = true;
        TryFindNewTarget();
    }
}

void CombatSearchForTargetsState::OnAttackersCountChanged(Quorvane::Combat::CombatAttackers&)
{
    // Someone joining or leaving can shift this fighter's index, and with it whether it closes in
    // or stands back.
    if (Quorvane::Combat::ICombatTarget* target = _currentCombatTarget.Get())
        StartChase(*target);
    _canFindNewTargets = false;
}

void CombatSearchForTargetsState::OnRegisteredFirstAttacker(Quorvane::Combat::CharacterCombat& attacker)
{
    // A fighter that already has a target keeps it for now; turning on the attacker is left to the
    // chase timer.
    if (_currentCombatTarget.Get())
        return;
    if (Characters::Character* character = attacker.Character())
        ChaseNewTarget(*character);
}

void CombatSearchForTargetsState::OnCurrentTargetDied(engine::Object&)
{
    // With the permission back, the search timer can find the next target, while the removal below
    // leaves the brain idle until then.
    _canFindNewTargets = true;
    RemoveOldCombatTarget();
}

void CombatSearchForTargetsState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_maxAttackersToAllowAttack", _maxAttackersToAllowAttack);
    visitor("_timeBetweenSearchNewTargets", _timeBetweenSearchNewTargets);
    visitor("_targetChaseTime", _targetChaseTime);
    visitor("_additionalDistanceToFoolAround", _additionalDistanceToFoolAround);
    visitor("_scaredAfterAttackersCount", _scaredAfterAttackersCount);
    visitor("_additionalDistanceIfScared", _additionalDistanceIfScared);
    // Unlike the fields above this one also changes during play, so what the visitor writes here
    // is only the starting permission.
    visitor("_canFindNewTargets", _canFindNewTargets);
}

} // namespace Quorvane::AI::Combat
