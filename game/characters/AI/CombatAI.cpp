/*
 * Runs a fighter's two state layers and feeds them with events from its combat component, its
 * health and its leader. OnInitialized resolves the character, subscribes and enters both idle
 * states; from then on Update ticks leader following, target search, brain and action in that
 * order. A brain state such as the chase calls MoveTo, which switches the action layer, and an
 * arrival comes back to the brain through InvokeReachedTargetPosition. Unsubscribe undoes the
 * wiring when the component is destroyed.
 */
#include "game/characters/AI/CombatAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"

namespace Quorvane::AI::Combat
{

CombatAI::CombatAI()
{
    _followLeaderState.SetOwner(*this);
}

CombatAI::~CombatAI() = default;

void CombatAI::SetSquad(Quorvane::Combat::CombatSquad& squad)
{
    _squad.Reset(&squad);
    // The fighter holds its own list, replacing whatever was reflected into it; zones added to the
    // squad's list later are not seen until SetSquad runs again.
    _boundsConstrains = squad.FightBounds();
}

bool CombatAI::PositionInFightBounds(const engine::Vector3& worldPosition) const
{
    if (_boundsConstrains.empty())
        return true;
    // Empty references are skipped but still make the list non-empty: with one zone reference that
    // resolves to null, every position counts as outside, unlike with no entries at all.
    for (const auto& bounds : _boundsConstrains)
        if (const ZoneBounds* zone = bounds.Get(); zone && zone->ContainsPoint(worldPosition))
            return true;
    return false;
}

void CombatAI::SetLeader(Quorvane::Combat::CharacterCombat& leader, const engine::Vector3& worldOffsetFromLeader)
{
    _followLeaderState.SetLeader(leader, worldOffsetFromLeader);
}

void CombatAI::RemoveLeader()
{
    _followLeaderState.RemoveLeader();
}

void CombatAI::OnLeaderStartedFight()
{
    _followLeaderState.MoveToLeaderClose();
}

void CombatAI::SetBrainState(CombatBrainStateBase& state)
{
    // Requesting the current state is not ignored: it is exited and entered again, which restarts
    // it. The active flag drops before StateExited and is raised before StateEntered, so a state
    // can tell from it whether it still decides; the chase checks it after its timer has possibly
    // sent the fighter to rest.
    if (_brainState)
    {
        _brainState->SetIsActiveState(false);
        _brainState->StateExited(*this);
    }
    CombatBrainStateBase& next = Enabled() ? state : _brainIdle;
    next.SetIsActiveState(true);
    // Set before StateEntered, so that a state which switches the brain again while being entered
    // is itself exited properly.
    _brainState = &next;
    next.StateEntered(*this);
}

void CombatAI::SetActionState(CombatActionStateBase& state)
{
    if (_actionState)
        _actionState->StateExited(*this);
    CombatActionStateBase& next = Enabled() ? state : _idleActionState;
    _actionState = &next;
    next.StateEntered(*this);
}

void CombatAI::MoveTo(const engine::Vector3& targetPosition, const engine::Vector3& targetLookRotation)
{
    // The target goes in before the switch, so the state is entered with the new point. While the
    // AI is off the point is still stored, but the action layer gets the idle state.
    _moveToState.SetTargetPointAndRotation(targetPosition, targetLookRotation);
    SetActionState(_moveToState);
}

void CombatAI::InvokeReachedTargetPosition(const engine::Vector3& reachedPosition)
{
    // The brain may switch the action layer in reply: the chase puts it to idle on arrival, so
    // after this call the move state may no longer be current.
    if (_brainState)
        _brainState->ReachedDestination(*this, reachedPosition);
}

void CombatAI::UpdateDefaultMovementData()
{
    Characters::Character* character = FightingCharacter();
    // Should be taken in peace time: called while the fighting data is applied, it would store
    // that as the default, and OnLastEnemyExited would then restore the wrong data.
    if (Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr)
        _defaultMovementData.Reset(movement->CurrentMovementData());
}

void CombatAI::OnInitialized()
{
    Characters::Character* character = FightingCharacter();
    Quorvane::Combat::CharacterCombat* combat = character ? character->Combat() : nullptr;
    if (!combat)
    {
        // Leaving here keeps _characterCombat empty, which is what makes Update return early and
        // Unsubscribe skip the combat events.
        engine::Log::Error("Trying To Use Combat AI On Character Without CharacterCombat", this);
        return;
    }
    // Kept so that Unsubscribe detaches from the very objects subscribed to here.
    _fightingCharacter.Reset(character);
    _characterCombat.Reset(combat);
    UpdateDefaultMovementData();
    character->Health().Died().Subscribe(this, &CombatAI::OnCharacterDied);
    _chaseState.Construct(*this, character->Movement());
    _followLeaderState.Construct(*this);
    _followLeaderState.Initialize();
    combat->SearcherFirstEnemyEntered().Subscribe(this, &CombatAI::OnFirstEnemyEntered);
    combat->SearcherEnemyExited().Subscribe(this, &CombatAI::OnEnemyExited);
    combat->SearcherLastEnemyExited().Subscribe(this, &CombatAI::OnLastEnemyExited);
    _searchForEnemyState.Initialize(*this);
    // Both layers start only after every state has been constructed and the events are connected.
    SetBrainState(_brainIdle);
    SetActionState(_idleActionState);
}

void CombatAI::Update()
{
    // An AI without a combat component stays inert.
    if (!_characterCombat.Get())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // The search runs ahead of the brain and the brain ahead of the action, so a decision made
    // this frame can already be carried out in it. Each pointer is read just before its use
    // because the earlier steps may have replaced it.
    _followLeaderState.Update(deltaTime);
    _searchForEnemyState.Update(deltaTime);
    if (_brainState)
        _brainState->StateUpdated(*this, deltaTime);
    if (_actionState)
        _actionState->StateUpdated(*this, deltaTime);
}

void CombatAI::OnFirstEnemyEntered()
{
    Characters::Character* character = FightingCharacter();
    Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    // Without fighting data the fighter keeps its current movement data in combat too.
    if (Characters::MovementData* fighting = _fightingMovementData.Get(); fighting && movement)
        movement->SetMovementData(fighting);
}

void CombatAI::OnEnemyExited(Quorvane::Combat::ICombatTarget& exitedEnemy)
{
    // Only the loss of the target being chased matters; other enemies leaving the detector change
    // nothing.
    if (!InChaseMode() || &exitedEnemy.Transform() != _chaseState.ChaseTarget())
        return;
    // The old target stays registered until a new one is taken.
    SetBrainState(_brainIdle);
    // Follows the switch to idle on purpose: a chase started by this search would be cancelled if
    // idle were set afterwards.
    _searchForEnemyState.TryFindNewTarget();
}

void CombatAI::OnLastEnemyExited()
{
    _searchForEnemyState.LastEnemyExited();
    SetBrainState(_restState);
    Characters::Character* character = FightingCharacter();
    Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    if (Characters::MovementData* peace = _defaultMovementData.Get(); peace && movement)
        movement->SetMovementData(peace);
}

void CombatAI::OnCharacterDied(Quorvane::Combat::Health::IDamageable&)
{
    // A corpse must not keep a close-attack slot among its target's attackers, nor a rest point: the detector
    // going off as the fighter falls has just sent it to rest.
    _searchForEnemyState.RemoveOldCombatTarget();
    _restState.ReleaseRestPoint();
    SetBrainState(_brainIdle);
    SetActionState(_idleActionState);
}

void CombatAI::OnLogicBecameEnabled()
{
    // Nothing resumes from before the AI was switched off; the fighter starts idle and needs a new
    // target or order.
    SetBrainState(_brainIdle);
    SetActionState(_idleActionState);
}

void CombatAI::OnLogicBecameDisabled()
{
    // Update no longer runs while off, so the current states are exited here. For a chase this
    // hands turning back to the nav mesh agent.
    SetBrainState(_brainIdle);
    SetActionState(_idleActionState);
}

Characters::Character* CombatAI::FightingCharacter() const
{
    if (Characters::Character* character = GetCharacter())
        return character;
    return GetGameObject().GetComponent<Characters::Character>();
}

Quorvane::Combat::CharacterCombat* CombatAI::CharacterMeleeCombat() const
{
    // The fallback below serves callers that come before OnInitialized or after Unsubscribe, when
    // the stored reference is empty.
    if (Quorvane::Combat::CharacterCombat* combat = _characterCombat.Get())
        return combat;
    Characters::Character* character = FightingCharacter();
    return character ? character->Combat() : nullptr;
}

Quorvane::Combat::Weapons::WeaponStaticData* CombatAI::HandWeaponData() const
{
    Quorvane::Combat::CharacterCombat* combat = CharacterMeleeCombat();
    return combat ? combat->WeaponData() : nullptr;
}

void CombatAI::Unsubscribe()
{
    _searchForEnemyState.Dispose();
    if (Quorvane::Combat::CharacterCombat* combat = _characterCombat.Get())
    {
        combat->SearcherFirstEnemyEntered().Unsubscribe(this, &CombatAI::OnFirstEnemyEntered);
        combat->SearcherEnemyExited().Unsubscribe(this, &CombatAI::OnEnemyExited);
        combat->SearcherLastEnemyExited().Unsubscribe(this, &CombatAI::OnLastEnemyExited);
    }
    if (Characters::Character* character = _fightingCharacter.Get())
        character->Health().Died().Unsubscribe(this, &CombatAI::OnCharacterDied);
    // With both references cleared, a repeated call finds no events left to detach.
    _characterCombat.Reset();
    _fightingCharacter.Reset();
}

void CombatAI::OnDestroy()
{
    Unsubscribe();
}

void CombatAI::Reflect(engine::FieldVisitor& visitor)
{
    Characters::CharacterAI::Reflect(visitor);
    // The states are visited as parts of this component, while the squad, the peace-time data and
    // the current states are set at run time and stay out. The bounds are visited, so a fighter
    // without a squad can have its own.
    visitor("_brainIdle", _brainIdle);
    visitor("_chaseState", _chaseState);
    visitor("_restState", _restState);
    visitor("_idleActionState", _idleActionState);
    visitor("_moveToState", _moveToState);
    visitor("_offsetFromCombatPoint", _offsetFromCombatPoint);
    visitor("_searchForEnemyState", _searchForEnemyState);
    visitor("_followLeaderState", _followLeaderState);
    visitor("_fightingMovementData", _fightingMovementData);
    visitor("_boundsConstrains", _boundsConstrains);
}

} // namespace Quorvane::AI::Combat
