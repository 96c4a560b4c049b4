#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/CombatAIStates/CombatBrainIdleState.h"
#include "game/characters/AI/CombatAIStates/CombatChaseState.h"
#include "game/characters/AI/CombatAIStates/CombatFollowLeaderState.h"
#include "game/characters/AI/CombatAIStates/CombatIdleState.h"
#include "game/characters/AI/CombatAIStates/CombatRestState.h"
#include "game/characters/AI/CombatAIStates/CombatSearchForTargetsState.h"
#include "game/characters/AI/CombatAIStates/MoveToState.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/ZoneBounds.h"

#include <vector>

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class WeaponStaticData;
}

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatSquad;
class ICombatTarget;
} // namespace Quorvane::Combat

namespace Quorvane::Characters
{
class MovementData;
}

namespace Quorvane::AI::Combat
{

// The brain of a squad soldier, a raid enemy or a boss: it decides where the fighter stands, while the fighter's
// CharacterCombat picks and lands the attacks. A brain layer (idle, chase, rest) decides and an action layer
// (idle, move to a point) carries it out; beside them the target search picks whom to chase and the leader
// follower keeps a soldier near its squad's leader. All of it ticks in this component's frame, so it stops while
// the component is off; while off, every requested state becomes the idle one.
class CombatAI final : public Characters::CharacterAI
{
public:
    CombatAI();
    ~CombatAI() override;

    // Keeps the squad and takes its fight bounds as where this fighter may go.
    void SetSquad(Quorvane::Combat::CombatSquad& squad);
    Quorvane::Combat::CombatSquad* Squad() const { return _squad.Get(); }
    // Empty: everywhere.
    const std::vector<engine::Ref<ZoneBounds>>& BoundsConstrains() const { return _boundsConstrains; }
    // True with no fight bounds, else inside any of them.
    bool PositionInFightBounds(const engine::Vector3& worldPosition) const;

    // The leader to keep near and this fighter's place beside him, in world axes. [Units: wu]
    void SetLeader(Quorvane::Combat::CharacterCombat& leader, const engine::Vector3& worldOffsetFromLeader);
    void RemoveLeader();
    Quorvane::Combat::CharacterCombat* Leader() const { return _followLeaderState.Leader(); }
    const engine::Vector3& WorldOffsetFromLeader() const { return _followLeaderState.WorldOffsetFromLeader(); }
    // Walks to the place beside the leader at once; nothing without a leader.
    void OnLeaderStartedFight();

    void SetBrainState(CombatBrainStateBase& state);
    void SetActionState(CombatActionStateBase& state);
    // Sends the move state there (re-entering it when current); the arrival turns to the facing.
    void MoveTo(const engine::Vector3& targetPosition, const engine::Vector3& targetLookRotation);
    void InvokeReachedTargetPosition(const engine::Vector3& reachedPosition);
    // Takes the movement's current data as the peace-time data.
    void UpdateDefaultMovementData();

    void OnFirstEnemyEntered();
    void OnEnemyExited(Quorvane::Combat::ICombatTarget& exitedEnemy);
    void OnLastEnemyExited();
    void OnCharacterDied(Quorvane::Combat::Health::IDamageable& sender);

    // The fighter this AI steers: the character that constructed it, else the character on its own object (a
    // fighter whose character leaves its AI unset still serves in a squad). Null when there is neither.
    Characters::Character* FightingCharacter() const;
    // The fighter's combat component; null without one.
    Quorvane::Combat::CharacterCombat* CharacterMeleeCombat() const;
    Quorvane::Combat::Weapons::WeaponStaticData* HandWeaponData() const;
    // [Units: wu]
    float OffsetFromCombatPoint() const { return _offsetFromCombatPoint; }
    bool InChaseMode() const { return _brainState == &_chaseState; }

    CombatBrainIdleState& BrainIdle() { return _brainIdle; }
    CombatChaseState& ChaseState() { return _chaseState; }
    CombatRestState& BrainRestState() { return _restState; }
    CombatIdleState& IdleActionState() { return _idleActionState; }
    MoveToState& MoveState() { return _moveToState; }
    const MoveToState& MoveState() const { return _moveToState; }
    CombatSearchForTargetsState& SearchForEnemyState() { return _searchForEnemyState; }
    CombatFollowLeaderState& FollowLeaderState() { return _followLeaderState; }
    CombatBrainStateBase* BrainState() const { return _brainState; }
    CombatActionStateBase* ActionState() const { return _actionState; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void OnLogicBecameEnabled() override;
    void OnLogicBecameDisabled() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    CombatBrainIdleState _brainIdle;
    CombatChaseState _chaseState;
    CombatRestState _restState;
    CombatIdleState _idleActionState;
    MoveToState _moveToState;
    // [Units: wu]
    float _offsetFromCombatPoint = 0.7f;
    CombatSearchForTargetsState _searchForEnemyState;
    CombatFollowLeaderState _followLeaderState;
    engine::Ref<Characters::MovementData> _fightingMovementData;
    engine::Ref<Characters::MovementData> _defaultMovementData;
    std::vector<engine::Ref<ZoneBounds>> _boundsConstrains;
    engine::Ref<Quorvane::Combat::CombatSquad> _squad;
    // Both point at states embedded in this AI.
    CombatBrainStateBase* _brainState = nullptr;
    CombatActionStateBase* _actionState = nullptr;
    engine::Ref<Quorvane::Combat::CharacterCombat> _characterCombat;
    engine::Ref<Characters::Character> _fightingCharacter;
};

} // namespace Quorvane::AI::Combat
