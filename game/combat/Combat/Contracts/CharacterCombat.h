#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

#include <memory>
#include <span>
#include <vector>

namespace engine
{
class AnimatorOverrideController;
class RuntimeAnimatorController;
} // namespace engine

namespace Quorvane::Helpers
{
class SimpleTimer;
}

namespace Quorvane::Characters
{
class Character;
class CharacterMovementBase;
class CharacterMultipliersStaticData;
class HoldPoint;
namespace Animations
{
class CharacterAnimator;
}
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
class WeaponInstrument;
class WeaponStaticData;
} // namespace Quorvane::Combat::Weapons

namespace Quorvane::Combat
{

class AdditionalCombatBehavior;
class AttackState;
class ChargeWeaponState;
class CloseAttackPerformer;
class CombatBaseState;
class EnemySearcher;
class HideWeaponState;
class ICombatTarget;
class IdleWeaponState;
class ShowWeaponState;
class CombatTeam;

// The fighting component of a character (hero, soldier, enemy, boss), driven by it: Construct from the
// character's Construct, Initialize from its Initialize, the logic switches from its own. It never moves the
// character; it holds the weapon (sheathed or in hand), learns its near and best enemies from its searcher,
// picks and plays attacks by itself whenever an enemy stands in the current weapon's cone, hits what is in the
// cone while a swing's hit window is open, and stuns the character when weapon hits land on it.
//
// Per frame, while enabled and not stunned: the attack timers, a kick cancelled by walking, the enemy search
// (which may start an attack at once), the current state, the hit window every 0.05 s, the add-ons, then the
// subclass hook. While stunned only the stun counts down. States change only through SetState, which does
// nothing while the component is disabled.
class CharacterCombat : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    using CombatEvent = engine::Event<CharacterCombat&>;

    CharacterCombat();
    ~CharacterCombat() override;

    // Keeps the character and its animator, remembers the animator's controller as the default, makes the
    // hit performer and lets the searcher ignore the own character. Only keeps references.
    void Construct(Characters::Character& character);
    // Once, after Construct: a missing leg weapon, sword hold point, detector or (without a hand weapon) bare
    // hands weapon is a configuration error naming the object.
    void Initialize() override;
    bool IsInitialized() const { return _initialized; }
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // The component on (per-frame work again) and the detector on.
    void EnableLogic() override;
    // The component off and the detector off, which lets every near enemy leave.
    void DisableLogic() override;

    // Releases the held weapon to its pool and takes the new one (null: bare hands). Once initialised the new
    // one hangs sheathed at once, the hand and combo timers restart and the animator controller is rebuilt; the
    // state and the attack states stay.
    void ChangeWeapon(Weapons::WeaponInstrument* newWeapon);
    void ShowWeapon();
    void HideWeapon();
    // Leaves the current state (closing any hit window) and enters the new one; nothing while disabled.
    void SetState(CombatBaseState& newState);
    // Each registered state counts as an attack state.
    void RegisterAttackState(CombatBaseState& state) { _allAttackStates.push_back(&state); }
    void RegisterAttackStatesRange(std::span<CombatBaseState* const> states);
    bool CurrentStateIsAttackState() const;
    // A kick in progress returns to idle, or puts the weapon away when no enemy is near.
    void ChangeStateIfMoving();
    // A stun of 0 s or less does nothing; a running full stun is never downgraded; the time is replaced.
    // [Units: s]
    void StartStun(float stunTime, bool isFullStun);
    // Moves the hand weapon to the sword hold point (animated) and tells it it was hidden; nothing bare-handed.
    void SheatheWeapon();

    // The owning character; null until constructed.
    Characters::Character* Character() const;
    Characters::Animations::CharacterAnimator* GetCharacterAnimator() const { return _characterAnimator.Get(); }
    Combat::CombatTeam* CurrentTeam() const;
    bool HasEnemiesNearBy() const;
    Characters::HoldPoint* SwordHoldPoint() const { return _swordHoldPoint.Get(); }
    EnemySearcher& EnemiesSearcher() { return *_enemySearcher; }
    // The searcher's near enemies (entry order) and its own entry and exit events, for the AI that steers the
    // fighter from below this layer.
    const std::vector<engine::Ref<ICombatTarget>>& NearEnemies() const;
    engine::Event<>& SearcherFirstEnemyEntered();
    engine::Event<ICombatTarget&>& SearcherEnemyExited();
    engine::Event<>& SearcherLastEnemyExited();
    // Present once constructed.
    CloseAttackPerformer* GetCloseAttackPerformer() const { return _closeAttackPerformer.get(); }
    IdleWeaponState& IdleState() { return *_idleState; }
    Combat::ShowWeaponState& ShowWeaponState() { return *_showWeaponState; }
    Combat::HideWeaponState& HideWeaponState() { return *_hideWeaponState; }
    Combat::ChargeWeaponState& ChargeWeaponState() { return *_chargeWeaponState; }
    CombatBaseState* CurrentState() const { return _currentState; }
    AttackState* RegularAttackState() const { return _attackState.get(); }
    AttackState* ChargeAttackState() const { return _chargeAttackState.get(); }
    AttackState* LegAttackState() const { return _legAttackState.get(); }
    int ComboAttackStatesCount() const { return static_cast<int>(_comboAttackStates.size()); }
    // Null outside 0..ComboAttackStatesCount() - 1.
    AttackState* ComboAttackState(int index) const;
    bool HasHandWeapon() const { return _hasHandWeapon; }
    Weapons::WeaponInstrument* HandWeapon() const { return _handWeapon.Get(); }
    // The current weapon's data: the hand weapon's, else bare hands; null before Initialize.
    Weapons::WeaponStaticData* WeaponData() const { return _currentWeaponData.Get(); }
    Weapons::WeaponStaticData* LegWeapon() const { return _legWeapon.Get(); }
    bool IsStunned() const { return _isStunned; }
    bool IsFullyStunned() const { return _isFullyStunned; }
    // [Units: s]
    float StunTimeLeft() const;
    float LegAttackTimeLeft() const;
    float HandWeaponAttackTimeLeft() const;
    float ComboAttackTimeLeft() const;

    bool CanFightWithLeg() const { return _canFightWithLeg; }
    void SetCanFightWithLeg(bool value) { _canFightWithLeg = value; }
    bool CanChargeAttack() const { return _canChargeAttack; }
    void SetCanChargeAttack(bool value) { _canChargeAttack = value; }
    bool CanFightInMovement() const { return _canFightInMovement; }
    void SetCanFightInMovement(bool value) { _canFightInMovement = value; }
    bool CanUseComboAttack() const { return _canUseComboAttack; }
    void SetCanUseComboAttack(bool value) { _canUseComboAttack = value; }

    CombatEvent FoundFirstEnemy;
    CombatEvent LastEnemyExited;
    // (combat, is a full stun, stun time in s)
    engine::Event<CharacterCombat&, bool, float> StunStarted;
    CombatEvent StunEnded;
    engine::Event<CharacterCombat&, const Weapons::AttackData&> AttackStarted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // After every state is initialised and registered; subclasses register their own states here.
    virtual void OnStatesInitialized() {}
    // Offered the best enemy before the default weapon attacks; true when the subclass attacked.
    virtual bool TryStartCustomAttack(ICombatTarget& bestEnemy);
    // The subclass's per-frame work, after the add-ons. [Units: s]
    virtual void AdditionalUpdate(float deltaTime) { (void)deltaTime; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RequireConfiguration();
    void InitializeWeapon();
    void CreateAttackStates(const Weapons::WeaponStaticData& weaponData);
    void InitializeStates();
    bool TryStartDefaultWeaponAttack();
    void StopStun();
    float DefaultAttackSpeedFactor() const;
    float LegAttackSpeedFactor() const;
    float StunTimeFactor() const;
    Characters::CharacterMovementBase* Movement() const;
    bool CharacterIsMoving() const;
    void SetCombatAnimationSpeed(float factor) const;
    void ApplyAnimatorController();

    void OnDied(Health::IDamageable& damageable);
    void OnDamagedByWeapon(Health::IDamageable& damageable, int damage, const Weapons::AttackData& attackData);
    void OnStunTimerFinished(Helpers::SimpleTimer& timer);
    void OnAnimationEnded(Characters::Animations::CharacterAnimator& animator, int animationHash);
    void OnCombatAnimationStarted(Characters::Animations::CharacterAnimator& animator);
    void OnCombatAnimationEnded(Characters::Animations::CharacterAnimator& animator);
    void OnFirstEnemyEntered();
    void OnLastEnemyExited();
    void OnBestEnemyFound(ICombatTarget& target, AdditionalCombatBehavior* behavior);
    void OnAccelerationStarted(Characters::CharacterMovementBase& movement);
    void OnDecelerationStarted(Characters::CharacterMovementBase& movement);
    void OnTeamChanged(Characters::Character& character, CombatTeam* team);
    void Unsubscribe();

    // Designer-set.
    bool _canFightWithLeg = true;
    bool _canChargeAttack = true;
    bool _canUseComboAttack = false;
    bool _canFightInMovement = true;
    bool _canBeStunned = false;
    // Factor on every stun time received. [Limit: >= 0]
    float _stunTimeMultiplier = 1.0f;
    engine::Ref<Weapons::WeaponInstrument> _handWeapon;
    engine::Ref<Weapons::WeaponStaticData> _legWeapon;
    engine::Ref<Weapons::WeaponStaticData> _bareHandsWeapon;
    // Embedded parts, made with the component (held apart so that this contract stays light).
    std::unique_ptr<EnemySearcher> _enemySearcher;
    engine::Ref<Characters::HoldPoint> _swordHoldPoint;
    std::vector<engine::Ref<AdditionalCombatBehavior>> _combatBehaviors;
    std::unique_ptr<Combat::ShowWeaponState> _showWeaponState;
    std::unique_ptr<Combat::HideWeaponState> _hideWeaponState;

    // Run time.
    engine::Ref<Characters::Character> _character;
    engine::Ref<Characters::Animations::CharacterAnimator> _characterAnimator;
    engine::Ref<Characters::CharacterMultipliersStaticData> _multipliers;
    std::unique_ptr<IdleWeaponState> _idleState;
    std::unique_ptr<Combat::ChargeWeaponState> _chargeWeaponState;
    std::unique_ptr<AttackState> _chargeAttackState;
    std::unique_ptr<AttackState> _attackState;
    std::unique_ptr<AttackState> _legAttackState;
    std::vector<std::unique_ptr<AttackState>> _comboAttackStates;
    bool _hasHandWeapon = false;
    engine::Ref<Weapons::WeaponStaticData> _currentWeaponData;
    // The state objects belong to this component or to its add-ons on the same character.
    CombatBaseState* _currentState = nullptr;
    engine::Ref<engine::RuntimeAnimatorController> _defaultAnimatorController;
    // The weapon's override while the animator plays it; freed once the animator holds the next.
    std::unique_ptr<engine::AnimatorOverrideController> _weaponAnimatorController;
    bool _isStunned = false;
    bool _isFullyStunned = false;
    std::unique_ptr<Helpers::SimpleTimer> _stunTimer;
    std::unique_ptr<Helpers::SimpleTimer> _legAttackTimer;
    std::unique_ptr<Helpers::SimpleTimer> _handWeaponAttackTimer;
    std::unique_ptr<Helpers::SimpleTimer> _comboAttackTimer;
    std::unique_ptr<CloseAttackPerformer> _closeAttackPerformer;
    std::vector<engine::Ref<AdditionalCombatBehavior>> _activeCombatBehaviors;
    std::vector<CombatBaseState*> _allAttackStates;
    bool _initialized = false;
    bool _subscribed = false;
    engine::EventToken _stunTimerToken;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Combat
