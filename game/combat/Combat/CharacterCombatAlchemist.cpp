/*
 * Runs a boss's three special attacks, each with its own cooldown timer and state. The blast and
 * the fire breath are chosen in TryStartCustomAttack, while the flask is set off by a separate
 * repeating timer. All three go through StartSpecialAttack, which enters the state, restarts the
 * cooldown and, with a combat AI, holds the boss in place; OnAlchemistStateEnded releases it
 * again. AdditionalUpdate advances the timers and keeps the aim on the remembered target.
 */
#include "game/combat/Combat/CharacterCombatAlchemist.h"

#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Combat
{

CharacterCombatAlchemist::CharacterCombatAlchemist()
{
    _ownTargets.reserve(1);
}

CharacterCombatAlchemist::~CharacterCombatAlchemist() = default;

void CharacterCombatAlchemist::OnStatesInitialized()
{
    Characters::Character* boss = Character();
    _combatAI.Reset(boss ? dynamic_cast<AI::Combat::CombatAI*>(boss->GetCharacterAI()) : nullptr);
    // Remembered separately from the reference: it decides once whether the end handlers are
    // subscribed, and StartSpecialAttack tests it so that the boss is not frozen without a handler
    // to release it.
    _hasCombatAi = static_cast<bool>(_combatAI);
    // Cleared first so that a second initialization does not list the boss twice.
    _ownTargets.clear();
    if (boss)
        _ownTargets.emplace_back(static_cast<ICombatTarget*>(boss));

    _mouthFireTimer.SetTimeLeft(_delayBetweenMouthFire);
    _throwAwayTimer.SetTimeLeft(_delayBetweenThrowAway);
    _flaskThrowTimer.SetTimeLeft(_delayBetweenFlaskThrow);
    _tryThrowFlaskTimer.SetTimeLeft(_tryThrowFlaskTimerTime);
    // The flags override the full cooldowns set just above, so the order of these two steps
    // matters.
    if (_resetToZeroMouthFireTimer)
        _mouthFireTimer.FinishTimer();
    if (_resetToZeroThrowAwayTimer)
        _throwAwayTimer.FinishTimer();
    if (_resetToZeroFlaskThrowTimer)
        _flaskThrowTimer.FinishTimer();

    _mouthFireState.Initialize(*this);
    _throwEveryoneAway.Initialize(*this);
    _throwFlaskState.Initialize(*this);
    RegisterAttackState(_mouthFireState);
    RegisterAttackState(_throwEveryoneAway);
    RegisterAttackState(_throwFlaskState);

    _tryThrowFlaskToken = _tryThrowFlaskTimer.Finished.Subscribe([this](Helpers::SimpleTimer&) { TryThrowFlask(); });
    if (_hasCombatAi)
    {
        _mouthFireState.StateEnded.Subscribe(this, &CharacterCombatAlchemist::OnAlchemistStateEnded);
        _throwEveryoneAway.StateEnded.Subscribe(this, &CharacterCombatAlchemist::OnAlchemistStateEnded);
        _throwFlaskState.StateEnded.Subscribe(this, &CharacterCombatAlchemist::OnAlchemistStateEnded);
    }
}

void CharacterCombatAlchemist::OnDestroy()
{
    _mouthFireState.StateEnded.UnsubscribeAll(this);
    _throwEveryoneAway.StateEnded.UnsubscribeAll(this);
    _throwFlaskState.StateEnded.UnsubscribeAll(this);
    // The boss's own speed factor goes with it, should its character outlive it.
    if (Characters::Character* boss = Character())
        if (Characters::CharacterMovementBase* movement = boss->Movement())
            movement->MovementSpeedMultiplier().RemoveMultiplier(this);
    CharacterCombat::OnDestroy();
}

bool CharacterCombatAlchemist::TryStartCustomAttack(ICombatTarget& bestEnemy)
{
    const Characters::Character* boss = Character();
    if (!boss)
        return false;
    const float distance = Helpers::VectorExtensions::DistanceXZ(boss->Position(), bestEnemy.Position());
    // The blast is tried first and its radius is exclusive: with a radius of 4, an enemy 3.9 away
    // gets the blast, while one exactly 4 away gets the fire breath if that is ready.
    if (_throwAwayTimer.TimeFinished() && distance < _throwEveryoneAway.DamageRadius())
    {
        StartThrowAway();
        return true;
    }
    if (_mouthFireTimer.TimeFinished())
    {
        StartMouthFire(bestEnemy);
        return true;
    }
    return false;
}

void CharacterCombatAlchemist::StartSpecialAttack(CombatBaseState& state, Helpers::SimpleTimer& cooldown,
                                                  float cooldownTime)
{
    // The state is entered before the zero speed factor is added, so a StateEnded raised during
    // the switch cannot remove the new factor. The cooldown also starts here and therefore
    // includes the attack's own duration.
    SetState(state);
    cooldown.SetTimeLeft(cooldownTime);
    AI::Combat::CombatAI* ai = _combatAI.Get();
    if (!_hasCombatAi || !ai)
        return;
    ai->SetBrainState(ai->BrainIdle());
    ai->SetActionState(ai->IdleActionState());
    if (Characters::Character* boss = Character())
        if (Characters::CharacterMovementBase* movement = boss->Movement())
        {
            movement->ForceStopMovement();
            // A factor of zero holds the boss still whatever its other multipliers are. It is
            // keyed by this object, and OnAlchemistStateEnded and OnDestroy remove it by the same
            // key.
            movement->MovementSpeedMultiplier().AddMultiplier(this, 0.0f);
        }
}

void CharacterCombatAlchemist::TurnToward(const engine::Vector3& position) const
{
    if (!_hasCombatAi || !_combatAI)
        return;
    if (Characters::Character* boss = Character())
        if (Characters::CharacterMovementBase* movement = boss->Movement())
            movement->SetTargetLookAt(position);
}

void CharacterCombatAlchemist::StartMouthFire(ICombatTarget& target)
{
    // Kept so that AdditionalUpdate can follow the target while the fire burns.
    _attackTarget.Reset(&target);
    const engine::Vector3 position = target.Position();
    // The aim is set before the state is entered, so the state does not start with the position of
    // an earlier attack.
    _mouthFireState.SetTargetToFireAt(position);
    StartSpecialAttack(_mouthFireState, _mouthFireTimer, _delayBetweenMouthFire);
    TurnToward(position);
}

void CharacterCombatAlchemist::StartThrowAway()
{
    // The blast has no target, so _attackTarget keeps its old value; AdditionalUpdate uses it only
    // while the fire or flask state is active.
    StartSpecialAttack(_throwEveryoneAway, _throwAwayTimer, _delayBetweenThrowAway);
}

void CharacterCombatAlchemist::StartFlaskThrow(ICombatTarget& target)
{
    _attackTarget.Reset(&target);
    _throwFlaskState.SetTargetThrowPosition(target.Position());
    StartSpecialAttack(_throwFlaskState, _flaskThrowTimer, _delayBetweenFlaskThrow);
    TurnToward(_throwFlaskState.TargetThrowPosition());
}

void CharacterCombatAlchemist::TryThrowFlask()
{
    // Rearmed before any test, so an attempt that fails for whatever reason is followed by another
    // one after the same interval.
    _tryThrowFlaskTimer.SetTimeLeft(_tryThrowFlaskTimerTime);
    const Characters::Character* boss = Character();
    if (!boss || !_flaskThrowTimer.TimeFinished() || CurrentStateIsAttackState())
        return;
    const engine::Vector3 position = boss->Position();
    for (const engine::Ref<ICombatTarget>& entry : NearEnemies())
    {
        ICombatTarget* enemy = entry.Get();
        if (!enemy)
            continue;
        const float distance = Helpers::VectorExtensions::DistanceXZ(position, enemy->Position());
        if (distance >= _minThrowDistance && distance <= _maxThrowDistance)
        {
            StartFlaskThrow(*enemy);
            return;
        }
    }
}

// Scales the offset from the boss to the length of the nearer bound. With the default band of 6 to
// 10, a point 3 away is scaled by 6 / 3 = 2 and lands 6 away; one 20 away is scaled by 0.5 and
// lands 10 away. Height counts here, unlike in TryThrowFlask: a target 8 away on the ground and 7
// higher is about 10.6 away and is pulled in to 10.
engine::Vector3 CharacterCombatAlchemist::ClampToThrowBand(const engine::Vector3& point) const
{
    const Characters::Character* boss = Character();
    if (!boss)
        return point;
    const engine::Vector3 origin = boss->Position();
    const engine::Vector3 offset = point - origin;
    const float distance = engine::Vec::Magnitude(offset);
    if (distance >= _minThrowDistance && distance <= _maxThrowDistance)
        return point;
    // A zero offset has no direction to scale, and the division below would be by zero.
    if (distance <= 0.0f)
        return origin;
    const float clamped = distance < _minThrowDistance ? _minThrowDistance : _maxThrowDistance;
    return origin + offset * (clamped / distance);
}

void CharacterCombatAlchemist::AdditionalUpdate(float deltaTime)
{
    _mouthFireTimer.Update(deltaTime);
    _throwAwayTimer.Update(deltaTime);
    _flaskThrowTimer.Update(deltaTime);
    // Updated last, so that an attempt it sets off reads a flask cooldown already advanced by this
    // frame.
    _tryThrowFlaskTimer.Update(deltaTime);
    // A destroyed target leaves the last aim where it was.
    const ICombatTarget* target = _attackTarget.Get();
    if (!target)
        return;
    // The aim follows the target only until the flask leaves the hand; from then on the landing
    // point stays fixed.
    if (_throwFlaskState.StateIsActive() && !_throwFlaskState.ProjectileThrew())
        _throwFlaskState.SetTargetThrowPosition(ClampToThrowBand(target->Position()));
    if (_mouthFireState.StateIsActive())
        _mouthFireState.SetTargetToFireAt(target->Position());
}

void CharacterCombatAlchemist::OnAlchemistStateEnded(CombatBaseState&)
{
    if (Characters::Character* boss = Character())
        if (Characters::CharacterMovementBase* movement = boss->Movement())
            movement->MovementSpeedMultiplier().RemoveMultiplier(this);
    // Checked again because the AI may have been destroyed since the handler was subscribed.
    if (AI::Combat::CombatAI* ai = _combatAI.Get())
        ai->SearchForEnemyState().TryFindNewTarget();
}

void CharacterCombatAlchemist::Reflect(engine::FieldVisitor& visitor)
{
    CharacterCombat::Reflect(visitor);
    visitor("_delayBetweenMouthFire", _delayBetweenMouthFire);
    visitor("_delayBetweenFlaskThrow", _delayBetweenFlaskThrow);
    visitor("_delayBetweenThrowAway", _delayBetweenThrowAway);
    visitor("_tryThrowFlaskTimerTime", _tryThrowFlaskTimerTime);
    visitor("_minThrowDistance", _minThrowDistance);
    visitor("_maxThrowDistance", _maxThrowDistance);
    visitor("_resetToZeroMouthFireTimer", _resetToZeroMouthFireTimer);
    visitor("_resetToZeroThrowAwayTimer", _resetToZeroThrowAwayTimer);
    visitor("_resetToZeroFlaskThrowTimer", _resetToZeroFlaskThrowTimer);
    visitor("_mouthFireState", _mouthFireState);
    visitor("_throwEveryoneAway", _throwEveryoneAway);
    visitor("_throwFlaskState", _throwFlaskState);
}

} // namespace Quorvane::Combat
