/*
 * Runs a character's fighting by turning events from its enemy searcher, animator, health,
 * movement and timers into switches between combat states. Construct must come first, then
 * Initialize, which checks the setup, builds the states for the current weapon and only then
 * subscribes. After that, Update drives the timers, the searcher and the current state; a best
 * enemy reported by the searcher leads to an attack state, and the animator's start and end events
 * open and close the hit window. The handlers share the current state, the current weapon data and
 * the stun flags. Apart from the first entry into idle, a state change goes through SetState,
 * which also closes the hit window.
 */
#include "game/combat/Combat/Contracts/CharacterCombat.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/AdditionalCombatBehavior.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Combat/States/AttackState.h"
#include "game/combat/Combat/States/ChargeWeaponState.h"
#include "game/combat/Combat/States/HideWeaponState.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Combat/States/ShowWeaponState.h"
#include "game/combat/Combat/TeamPairFilter.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Timers/SimpleTimer.h"

#include <string>

namespace Quorvane::Combat
{

using Characters::CharacterAnimationLayer;
using Characters::Animations::CharacterAnimator;
using Helpers::AnimationsCharacter;

namespace
{
constexpr std::string_view TYPE_NAME = "CharacterCombat";
}

// The searcher, the show and hide states and the timers exist from here on because Reflect and the
// accessors dereference them without a null check, even before Construct. The attack states need
// weapon data and are made in Initialize.
CharacterCombat::CharacterCombat()
    : _enemySearcher(std::make_unique<EnemySearcher>()), _showWeaponState(std::make_unique<Combat::ShowWeaponState>()),
      _hideWeaponState(std::make_unique<Combat::HideWeaponState>()), _idleState(std::make_unique<IdleWeaponState>()),
      _chargeWeaponState(std::make_unique<Combat::ChargeWeaponState>()),
      _stunTimer(std::make_unique<Helpers::SimpleTimer>(0.0f)),
      _legAttackTimer(std::make_unique<Helpers::SimpleTimer>(0.0f)),
      _handWeaponAttackTimer(std::make_unique<Helpers::SimpleTimer>(0.0f)),
      _comboAttackTimer(std::make_unique<Helpers::SimpleTimer>(0.0f))
{
    // Only capacity is set aside; more than 16 registered states still fit, at the cost of a
    // reallocation.
    _allAttackStates.reserve(16);
    _activeCombatBehaviors.reserve(2);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types included above.
CharacterCombat::~CharacterCombat() = default;

void CharacterCombat::Construct(Characters::Character& character)
{
    _character.Reset(&character);
    _characterAnimator.Reset(character.GetCharacterAnimator());
    // The controller is read before any weapon override is applied. Read later, it could be a
    // weapon's override, and ApplyAnimatorController would then build overrides on top of an
    // override.
    if (CharacterAnimator* animator = _characterAnimator.Get())
        _defaultAnimatorController = animator->RuntimeAnimatorController();
    // The hit performer needs the character, so it does not exist before this call; that is why
    // SetState tests it for null.
    _closeAttackPerformer = std::make_unique<CloseAttackPerformer>(*_enemySearcher, character);
    _enemySearcher->Construct(*this);
}

Characters::Character* CharacterCombat::Character() const
{
    return _character.Get();
}

bool CharacterCombat::HasEnemiesNearBy() const
{
    return _enemySearcher->HasEnemiesNearBy();
}

AttackState* CharacterCombat::ComboAttackState(int index) const
{
    // The range test comes before the cast to size_t, where an index of -1 would turn into a huge
    // position.
    if (index < 0 || index >= ComboAttackStatesCount())
        return nullptr;
    return _comboAttackStates[static_cast<std::size_t>(index)].get();
}

float CharacterCombat::StunTimeLeft() const
{
    return _stunTimer->TimeLeft();
}

float CharacterCombat::LegAttackTimeLeft() const
{
    return _legAttackTimer->TimeLeft();
}

float CharacterCombat::HandWeaponAttackTimeLeft() const
{
    return _handWeaponAttackTimer->TimeLeft();
}

float CharacterCombat::ComboAttackTimeLeft() const
{
    return _comboAttackTimer->TimeLeft();
}

CombatTeam* CharacterCombat::CurrentTeam() const
{
    const Characters::Character* character = _character.Get();
    return character ? character->Team() : nullptr;
}

// Initialize runs these checks before it subscribes to anything, so a setup that fails here leaves
// no subscriptions behind.
void CharacterCombat::RequireConfiguration()
{
    if (!_character)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "was not constructed by its character before Initialize");
    if (!_legWeapon)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has no _legWeapon");
    if (!_swordHoldPoint)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has no _swordHoldPoint");
    if (!_enemySearcher->Detector())
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has no _enemySearcher._combatTargetDetector");
    // One of the two is enough, as InitializeWeapon falls back to bare hands. A hand weapon that
    // lacks its own data is caught there, not here.
    if (!_handWeapon && !_bareHandsWeapon)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has neither a _handWeapon nor a _bareHandsWeapon");
}

// The order matters: checks, multipliers, weapon, states, entry into idle, and last the animator
// and searcher events whose handlers use those states. A second call returns at once, so no
// handler is subscribed twice.
void CharacterCombat::Initialize()
{
    if (_initialized)
        return;
    RequireConfiguration();
    Characters::Character& character = *_character;
    // Must be set before the attack delays are computed, because the speed factors read it and
    // fall back to 1 while it is null.
    _multipliers.Reset(character.MultipliersData());
    _swordHoldPoint->Initialize();

    character.Health().Died().Subscribe(this, &CharacterCombat::OnDied);
    character.Health().DamagedByWeapon().Subscribe(this, &CharacterCombat::OnDamagedByWeapon);

    _stunTimerToken =
        _stunTimer->Finished.Subscribe([this](Helpers::SimpleTimer& timer) { OnStunTimerFinished(timer); });
    // This is the one place that sets the kick's delay. Later kicks restart it through
    // ResetToLastSetTime, and a weapon change leaves it alone. The first kick also waits the full
    // delay: 3 s with a factor of 1.5 gives 2 s.
    _legAttackTimer->SetTimeLeft(_legWeapon->DelayBetweenAttacks() / LegAttackSpeedFactor());
    _handWeaponAttackTimer->SetTimeLeft(0.0f);
    _comboAttackTimer->SetTimeLeft(0.0f);

    // InitializeWeapon sets _currentWeaponData, which the next call dereferences, and
    // InitializeStates needs the attack states that call creates.
    InitializeWeapon();
    CreateAttackStates(*_currentWeaponData);
    InitializeStates();
    _initialized = true;
    // Entered also when the character starts with its logic off: after Initialize the state is idle.
    if (_currentState)
        _currentState->StateExited(*this);
    // Exit and entry are done by hand because SetState would return without effect while the
    // component is disabled.
    _currentState = _idleState.get();
    _idleState->StateEntered(*this);

    if (CharacterAnimator* animator = _characterAnimator.Get())
    {
        animator->AnimationEnded.Add<&CharacterCombat::OnAnimationEnded>(*this);
        animator->CombatAnimationStarted.Add<&CharacterCombat::OnCombatAnimationStarted>(*this);
        animator->CombatAnimationEnded.Add<&CharacterCombat::OnCombatAnimationEnded>(*this);
    }
    // Subscribed before the searcher's Initialize, so an enemy reported from inside that call
    // still reaches the handlers, with idle already entered.
    _enemySearcher->FirstEnemyEntered.Subscribe(this, &CharacterCombat::OnFirstEnemyEntered);
    _enemySearcher->LastEnemyExited.Subscribe(this, &CharacterCombat::OnLastEnemyExited);
    _enemySearcher->BestEnemyFound.Subscribe(this, &CharacterCombat::OnBestEnemyFound);
    _enemySearcher->Initialize();
    // Squad mates stand inside each other's detectors; pairs the searcher would drop anyway are never made.
    TeamPairFilter::Apply(character, *_enemySearcher->Detector());
    character.TeamChanged.Subscribe(this, &CharacterCombat::OnTeamChanged);
    if (Characters::CharacterMovementBase* movement = Movement())
    {
        movement->AccelerationStarted.Subscribe(this, &CharacterCombat::OnAccelerationStarted);
        movement->DecelerationStarted.Subscribe(this, &CharacterCombat::OnDecelerationStarted);
    }
    // Unsubscribe does nothing until this flag is set.
    _subscribed = true;
}

// Runs once from Initialize and again on each ChangeWeapon after it. It picks the weapon data,
// restarts the hand and combo timers, and passes speed, hold points and controller on to the
// animator and the visual. It does not touch the states.
void CharacterCombat::InitializeWeapon()
{
    Weapons::WeaponInstrument* handWeapon = _handWeapon.Get();
    _hasHandWeapon = handWeapon != nullptr;
    // The hand weapon's data wins whenever a hand weapon is held. If that weapon has no data, the
    // result is null and the next check reports it instead of falling back to bare hands.
    _currentWeaponData.Reset(handWeapon ? handWeapon->WeaponData() : _bareHandsWeapon.Get());
    if (!_currentWeaponData)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME,
                                    handWeapon ? "holds the weapon '" + handWeapon->GetGameObject().Name() +
                                                     "', which has no _weaponData"
                                               : std::string("has neither a _handWeapon nor a _bareHandsWeapon"));
    const Weapons::WeaponStaticData& data = *_currentWeaponData;
    // A larger speed factor shortens the wait: a delay of 1.2 s with a factor of 1.5 gives 0.8 s.
    // The combo delay below is taken unscaled.
    _handWeaponAttackTimer->SetTimeLeft(data.DelayBetweenAttacks() / DefaultAttackSpeedFactor());
    _comboAttackTimer->SetTimeLeft(data.DelayBetweenComboAttacks());
    SetCombatAnimationSpeed(data.AttackSpeedMultiplier());
    if (Characters::CharacterVisual* visual = _character->Visual())
        visual->SetCombatHoldPoints(*_swordHoldPoint, data.RangeType());
    if (handWeapon)
    {
        handWeapon->Initialize();
        _swordHoldPoint->EquipInstrumentImmediate(*handWeapon, handWeapon->HoldDataInventory());
    }
    ApplyAnimatorController();
}

// Gives the animator either the default controller or an override built on it for the current
// weapon. _currentWeaponData must be set before the call.
void CharacterCombat::ApplyAnimatorController()
{
    CharacterAnimator* animator = _characterAnimator.Get();
    if (!animator)
        return;
    if (!_currentWeaponData->HasCustomAnimations() || !_defaultAnimatorController)
    {
        // The animator gets the default back first, and only then is the old override freed, so it
        // never keeps a controller that is already gone. A missing default also ends here, since
        // there is nothing to build an override on.
        animator->SetRuntimeAnimatorController(_defaultAnimatorController);
        _weaponAnimatorController.reset();
        return;
    }
    std::unique_ptr<engine::AnimatorOverrideController> next =
        _currentWeaponData->CreateOverrideControllerFor(_defaultAnimatorController);
    animator->SetRuntimeAnimatorController(engine::Ref<engine::RuntimeAnimatorController>(next.get()));
    // The previous override goes only now that the animator holds the next one.
    _weaponAnimatorController = std::move(next);
}

// Builds the states without initialising them. Each gets the state that follows it: idle for the
// charged, regular and leg attacks, the next step for a combo. _idleState must therefore exist and
// outlive them.
void CharacterCombat::CreateAttackStates(const Weapons::WeaponStaticData& weaponData)
{
    _chargeAttackState =
        std::make_unique<AttackState>(AnimationsCharacter::RunAttack, CharacterAnimationLayer::UpperBody,
                                      _idleState.get(), weaponData.ChargedAttackData().AdditionalDelayAnimationOnEnd());
    _attackState =
        std::make_unique<AttackState>(AnimationsCharacter::Attack, CharacterAnimationLayer::UpperBody, _idleState.get(),
                                      weaponData.RegularAttackData().AdditionalDelayAnimationOnEnd());
    // The kick takes its end delay from the leg weapon, not from the weapon passed in, and plays
    // on the full body instead of the upper body.
    _legAttackState = std::make_unique<AttackState>(AnimationsCharacter::LegAttack, CharacterAnimationLayer::FullBody,
                                                    _idleState.get(),
                                                    _legWeapon->RegularAttackData().AdditionalDelayAnimationOnEnd());
    const auto combos = weaponData.ComboAttackData();
    if (combos.size() > static_cast<std::size_t>(Weapons::WeaponStaticData::MAX_COMBO_STEPS))
        Helpers::ThrowMisconfigured(*this, TYPE_NAME,
                                    "has the weapon '" + weaponData.UniqueName() + "' with " +
                                        std::to_string(combos.size()) + " combo attacks; at most " +
                                        std::to_string(Weapons::WeaponStaticData::MAX_COMBO_STEPS) + " are played");
    _comboAttackStates.clear();
    _comboAttackStates.resize(combos.size());
    // Built from the last step to the first, because each step needs a pointer to its already made
    // successor. With three steps, 2 leads to idle, 1 to 2 and 0 to 1. The test before the
    // decrement ends the loop at zero and skips it for an empty list.
    for (std::size_t i = combos.size(); i-- > 0;)
    {
        CombatBaseState* next =
            i + 1 < combos.size() ? static_cast<CombatBaseState*>(_comboAttackStates[i + 1].get()) : _idleState.get();
        _comboAttackStates[i] = std::make_unique<AttackState>(
            AnimationsCharacter::GetComboAnimationName(static_cast<int>(i)), CharacterAnimationLayer::UpperBody, next,
            combos[i].AdditionalDelayAnimationOnEnd(), static_cast<int>(i));
    }
}

// Initialises the component's own states first, then the add-ons, then the subclass hook, so
// add-ons and subclasses find the built-in states ready.
void CharacterCombat::InitializeStates()
{
    _idleState->Initialize(*this);
    _showWeaponState->Initialize(*this);
    _hideWeaponState->Initialize(*this);
    _attackState->Initialize(*this);
    _chargeWeaponState->Initialize(*this);
    _chargeAttackState->Initialize(*this);
    _legAttackState->Initialize(*this);
    RegisterAttackState(*_attackState);
    RegisterAttackState(*_chargeAttackState);
    RegisterAttackState(*_legAttackState);
    for (const auto& combo : _comboAttackStates)
    {
        combo->Initialize(*this);
        RegisterAttackState(*combo);
    }
    for (const engine::Ref<AdditionalCombatBehavior>& entry : _combatBehaviors)
    {
        AdditionalCombatBehavior* behavior = entry.Get();
        // Add-ons that are unset or lack a service are left out for good: only those put in
        // _activeCombatBehaviors are updated or offered an enemy later.
        if (!behavior || !behavior->HasAllServicesForWork())
            continue;
        behavior->Construct(*this);
        behavior->Initialize();
        _activeCombatBehaviors.emplace_back(behavior);
        // Read after the add-on's Initialize, so states it creates there are registered too.
        RegisterAttackStatesRange(behavior->AllCombatStates());
        _enemySearcher->AddAdditionalEnemySearcher(behavior->CustomEnemySearcher());
    }
    OnStatesInitialized();
}

// Null entries are skipped, so an add-on may leave gaps in its list.
void CharacterCombat::RegisterAttackStatesRange(std::span<CombatBaseState* const> states)
{
    for (CombatBaseState* state : states)
        if (state)
            RegisterAttackState(*state);
}

void CharacterCombat::EnableLogic()
{
    // Switched on before the detectors, so that an enemy found as they start can already change
    // the state through SetState.
    SetEnabled(true);
    _enemySearcher->SetDetectorsActive(true);
}

void CharacterCombat::DisableLogic()
{
    // Switched off before the detectors. Enemies leaving as they stop can then raise the last exit
    // without HideWeapon starting a new state, because SetState already returns early.
    SetEnabled(false);
    _enemySearcher->SetDetectorsActive(false);
}

void CharacterCombat::OnEnable()
{
    EnableLogic();
}

void CharacterCombat::OnDisable()
{
    // During a scene unload the detectors are left alone, so the teardown does not make near
    // enemies leave and set off the exit handlers.
    if (!Core::GlobalGameData::IsUnloadingScene())
        DisableLogic();
}

void CharacterCombat::Update()
{
    if (!_initialized)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // The attack timers stand still during a stun. A swing with 0.3 s left to wait when a 1 s stun
    // begins still has 0.3 s left after it.
    if (_isStunned)
    {
        _stunTimer->Update(deltaTime);
        return;
    }
    _handWeaponAttackTimer->Update(deltaTime);
    _legAttackTimer->Update(deltaTime);
    _comboAttackTimer->Update(deltaTime);
    // The state first: asking the movement every frame reads a second character's worth of memory for nothing.
    if (_currentState == _legAttackState.get() && CharacterIsMoving())
        ChangeStateIfMoving();
    // Runs after the timers, so an attack whose delay ends in this frame can start in this frame.
    _enemySearcher->Update(deltaTime);
    // Read again after the search, which may have replaced the state; the new one then gets its
    // first update in the same frame.
    if (_currentState)
        _currentState->UpdateState(*this, deltaTime);
    _closeAttackPerformer->UpdateAttack(deltaTime);
    for (const engine::Ref<AdditionalCombatBehavior>& behavior : _activeCombatBehaviors)
        if (AdditionalCombatBehavior* active = behavior.Get())
            active->CustomUpdate(deltaTime);
    AdditionalUpdate(deltaTime);
}

// Passing the state that is already current is not filtered out: it is exited and entered again.
void CharacterCombat::SetState(CombatBaseState& newState)
{
    if (!Enabled())
        return;
    if (_currentState)
        _currentState->StateExited(*this);
    if (_closeAttackPerformer)
        _closeAttackPerformer->StopAttack();
    // Set before StateEntered, so code run by the entry sees the new state as current, and a
    // nested SetState exits the right one.
    _currentState = &newState;
    newState.StateEntered(*this);
}

bool CharacterCombat::CurrentStateIsAttackState() const
{
    if (!_currentState)
        return false;
    // Catches any AttackState, registered or not. The list below is for registered states of other
    // types, such as those of add-ons.
    if (dynamic_cast<const AttackState*>(_currentState))
        return true;
    for (const CombatBaseState* state : _allAttackStates)
        if (state == _currentState)
            return true;
    return false;
}

void CharacterCombat::ChangeStateIfMoving()
{
    // Tested here as well as in Update because the method is public; in any state but the kick it
    // does nothing.
    if (!_currentState || _currentState != _legAttackState.get())
        return;
    // Cut short, the kick is no finished attack: the fighter goes back to idle with the weapon as it is, ready for
    // the next enemy, instead of running the attack's end.
    SetState(*_idleState);
}

void CharacterCombat::ShowWeapon()
{
    SetState(*_showWeaponState);
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->SetInCombatMode(true);
}

void CharacterCombat::HideWeapon()
{
    SetState(*_hideWeaponState);
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->SetInCombatMode(false);
}

void CharacterCombat::SheatheWeapon()
{
    Weapons::WeaponInstrument* weapon = _handWeapon.Get();
    Characters::HoldPoint* holdPoint = _swordHoldPoint.Get();
    // Bare-handed, or with the hold point gone, there is nothing to put away.
    if (!weapon || !holdPoint)
        return;
    holdPoint->EquipInstrument(*weapon, weapon->HoldDataInventory());
    weapon->HideWeapon();
}

// The old weapon is deactivated, taken off the hold point and released before the new one is
// stored. Before Initialize only the reference changes, and Initialize sets the weapon up later.
// Afterwards, null needs a _bareHandsWeapon, or InitializeWeapon reports a configuration error.
void CharacterCombat::ChangeWeapon(Weapons::WeaponInstrument* newWeapon)
{
    if (Weapons::WeaponInstrument* previous = _handWeapon.Get())
    {
        previous->GetGameObject().SetActive(false);
        if (Characters::HoldPoint* holdPoint = _swordHoldPoint.Get())
            holdPoint->RemoveEquippedInstrument(*previous);
        previous->Release();
    }
    _handWeapon.Reset(newWeapon);
    if (_initialized)
        InitializeWeapon();
}

bool CharacterCombat::TryStartCustomAttack(ICombatTarget&)
{
    return false;
}

// Decides who answers a found enemy. An enemy that comes with an add-on goes to that add-on alone,
// and its refusal does not fall through to a weapon attack. Otherwise the active add-ons are asked
// in list order, then the subclass, then the default weapon attacks.
void CharacterCombat::OnBestEnemyFound(ICombatTarget& target, AdditionalCombatBehavior* behavior)
{
    // An attack in progress is not interrupted by a new target.
    if (CurrentStateIsAttackState())
        return;
    if (behavior)
    {
        behavior->TryStartCustomAttack(target);
        return;
    }
    for (const engine::Ref<AdditionalCombatBehavior>& entry : _activeCombatBehaviors)
        if (AdditionalCombatBehavior* active = entry.Get(); active && active->TryStartCustomAttack(target))
            return;
    if (!TryStartCustomAttack(target))
        TryStartDefaultWeaponAttack();
}

// Tries charged attack, kick, combo and regular attack in that order and starts at most one. Each
// of the last three restarts only its own timer. Standing with 0.4 s left on the kick, combos off
// and the hand timer finished, the result is the regular attack.
bool CharacterCombat::TryStartDefaultWeaponAttack()
{
    // Comes before the movement test, so a finished charge is used even when _canFightInMovement
    // is false, and no timer holds it back.
    if (_chargeWeaponState->IsCharged())
    {
        SetState(*_chargeAttackState);
        return true;
    }
    const bool moving = CharacterIsMoving();
    if (moving && !_canFightInMovement)
        return false;
    // The kick is for a standing character only; while moving, the choice goes on to the combo and
    // the regular attack.
    if (!moving && _legAttackTimer->TimeFinished() && _canFightWithLeg)
    {
        _legAttackTimer->ResetToLastSetTime();
        SetState(*_legAttackState);
        return true;
    }
    // The combo is offered only with combo states and combo data of the current weapon for its first step.
    if (_comboAttackTimer->TimeFinished() && _canUseComboAttack && !_comboAttackStates.empty() &&
        !_currentWeaponData->ComboAttackData().empty())
    {
        _comboAttackTimer->ResetToLastSetTime();
        SetState(*_comboAttackStates.front());
        return true;
    }
    if (_handWeaponAttackTimer->TimeFinished())
    {
        _handWeaponAttackTimer->ResetToLastSetTime();
        SetState(*_attackState);
        return true;
    }
    return false;
}

void CharacterCombat::OnAnimationEnded(CharacterAnimator&, int animationHash)
{
    if (_currentState)
        _currentState->OnAnimationEnded(*this, animationHash);
}

// Finds the attack data that belongs to the running state and opens the hit window with it. The
// data is read from the weapon held at this moment, not from the one the state was built for.
void CharacterCombat::OnCombatAnimationStarted(CharacterAnimator&)
{
    // The cast yields null both without a state and for a state of another type, and neither opens
    // a hit window here.
    const AttackState* current = dynamic_cast<const AttackState*>(_currentState);
    if (!current || !_currentWeaponData)
        return;
    const Weapons::WeaponStaticData& weapon = *_currentWeaponData;
    float range = weapon.AverageAttackRange();
    const Weapons::AttackData* data = nullptr;
    if (current == _legAttackState.get())
    {
        range = _legWeapon->AverageAttackRange();
        data = &_legWeapon->RegularAttackData();
    }
    else if (current == _attackState.get())
        data = &weapon.RegularAttackData();
    else if (current == _chargeAttackState.get())
        data = &weapon.ChargedAttackData();
    else if (current->ComboIndex() >= 0)
    {
        // A weapon changed to a shorter combo list has no data for this step: no hit window.
        const auto combos = weapon.ComboAttackData();
        // With index 2 and a list of two steps, 2 < 2 fails, data stays null and the method
        // returns below.
        if (static_cast<std::size_t>(current->ComboIndex()) < combos.size())
            data = &combos[static_cast<std::size_t>(current->ComboIndex())];
    }
    if (!data)
        return;
    // The window is opened before the event, so listeners of AttackStarted find the attack already
    // under way.
    _closeAttackPerformer->PerformLongAttack(range, *data);
    AttackStarted.Raise(*this, *data);
}

void CharacterCombat::OnCombatAnimationEnded(CharacterAnimator&)
{
    if (_closeAttackPerformer)
        _closeAttackPerformer->StopAttack();
}

void CharacterCombat::OnDamagedByWeapon(Health::IDamageable&, int, const Weapons::AttackData& attackData)
{
    // The three factors multiply: 2 s from the attack, 0.5 from this component and 1.5 from the
    // character data give 1.5 s. If any of them is 0, StartStun returns without a stun.
    if (_canBeStunned)
        StartStun(attackData.StunTime() * _stunTimeMultiplier * StunTimeFactor(), attackData.IsFullStun());
}

// Both kinds freeze combat animation and movement. Only a full stun also drops the current state
// and plays the stunned animation; a lighter one keeps the state, which carries on afterwards.
void CharacterCombat::StartStun(float stunTime, bool isFullStun)
{
    if (stunTime <= 0.0f)
        return;
    // A full stun is running only while stunned: one that ended leaves nothing behind.
    if (!(_isStunned && _isFullyStunned))
        _isFullyStunned = isFullStun;
    // The new time replaces the rest of the old one, even if shorter. A light 0.5 s stun during a
    // full one with 2 s left ends after 0.5 s, still marked as full.
    _stunTimer->SetTimeLeft(stunTime);
    _isStunned = true;
    // Tests this hit's kind, not the stored flag, so a light hit during a full stun does not
    // restart the stunned animation.
    if (isFullStun)
    {
        SetState(*_idleState);
        if (CharacterAnimator* animator = _characterAnimator.Get())
            animator->PlayCustomAnimation(AnimationsCharacter::Stunned, CharacterAnimationLayer::UpperBody, 1.0f);
    }
    SetCombatAnimationSpeed(0.0f);
    if (Characters::CharacterMovementBase* movement = Movement())
    {
        // Registered under this component as the key, which StopStun uses to take the same
        // multipliers off again.
        movement->MovementSpeedMultiplier().AddMultiplier(this, 0.0f);
        movement->RotationSpeedMultiplier().AddMultiplier(this, 0.0f);
    }
    StunStarted.Raise(*this, isFullStun, stunTime);
}

void CharacterCombat::StopStun()
{
    _isStunned = false;
    // The flag must be read before it is cleared below. Only a full stun replaced the upper body
    // animation, so only then is idle played.
    if (_isFullyStunned)
        if (CharacterAnimator* animator = _characterAnimator.Get())
            animator->PlayCustomAnimation(AnimationsCharacter::Idle, CharacterAnimationLayer::UpperBody, 1.0f);
    _isFullyStunned = false;
    // Taken from the weapon held now, so a weapon changed during the stun resumes at its own
    // speed.
    if (_currentWeaponData)
        SetCombatAnimationSpeed(_currentWeaponData->AttackSpeedMultiplier());
    if (Characters::CharacterMovementBase* movement = Movement())
    {
        movement->MovementSpeedMultiplier().RemoveMultiplier(this);
        movement->RotationSpeedMultiplier().RemoveMultiplier(this);
    }
    StunEnded.Raise(*this);
}

void CharacterCombat::OnStunTimerFinished(Helpers::SimpleTimer&)
{
    StopStun();
}

const std::vector<engine::Ref<ICombatTarget>>& CharacterCombat::NearEnemies() const
{
    return _enemySearcher->NearEnemies();
}

engine::Event<>& CharacterCombat::SearcherFirstEnemyEntered()
{
    return _enemySearcher->FirstEnemyEntered;
}

engine::Event<ICombatTarget&>& CharacterCombat::SearcherEnemyExited()
{
    return _enemySearcher->EnemyExited;
}

// This is the searcher's event, not the component's LastEnemyExited, which OnLastEnemyExited
// raises with the component as argument after deciding on the weapon.
engine::Event<>& CharacterCombat::SearcherLastEnemyExited()
{
    return _enemySearcher->LastEnemyExited;
}

void CharacterCombat::OnFirstEnemyEntered()
{
    // Comes before the event, so listeners of FoundFirstEnemy find the switch to the show state
    // already requested.
    ShowWeapon();
    FoundFirstEnemy.Raise(*this);
}

void CharacterCombat::OnLastEnemyExited()
{
    // Only charging, idle and showing are cut short. An attack in progress is left to play on,
    // while the event below is raised in either case.
    if (_currentState == _chargeWeaponState.get() || _currentState == _idleState.get() ||
        _currentState == _showWeaponState.get())
        HideWeapon();
    LastEnemyExited.Raise(*this);
}

void CharacterCombat::OnDied(Health::IDamageable&)
{
    // Must come before DisableLogic, after which SetState has no effect and the character would
    // stay in its last state.
    SetState(*_idleState);
    DisableLogic();
    if (CharacterAnimator* animator = _characterAnimator.Get())
    {
        animator->PlayCombatAnimation(AnimationsCharacter::Idle);
        animator->SetInCombatMode(false);
    }
}

// Speeding up permits the idle state to start a charge; slowing down withdraws that permission.
void CharacterCombat::OnAccelerationStarted(Characters::CharacterMovementBase&)
{
    _idleState->SetCanStartChargeAttack(true);
}

void CharacterCombat::OnDecelerationStarted(Characters::CharacterMovementBase&)
{
    _idleState->SetCanStartChargeAttack(false);
    // Breaks off a charge that is still building. A charged attack already being played is another
    // state and goes on.
    if (_chargeWeaponState->StateIsActive())
        SetState(*_idleState);
}

void CharacterCombat::OnTeamChanged(Characters::Character& character, CombatTeam*)
{
    // The pair filter is renewed before the search restarts, so the new search already works with
    // the pairs of the new team.
    if (CombatTargetTrigger* detector = _enemySearcher->Detector())
        TeamPairFilter::Apply(character, *detector);
    _enemySearcher->ResetAndFindEnemies();
}

// Without multiplier data this factor and the two below are 1, which leaves delays and stun times
// unchanged.
float CharacterCombat::DefaultAttackSpeedFactor() const
{
    const Characters::CharacterMultipliersStaticData* data = _multipliers.Get();
    return data ? data->DefaultAttackSpeedMultiplier() : 1.0f;
}

float CharacterCombat::LegAttackSpeedFactor() const
{
    const Characters::CharacterMultipliersStaticData* data = _multipliers.Get();
    return data ? data->LegAttackSpeedMultiplier() : 1.0f;
}

float CharacterCombat::StunTimeFactor() const
{
    const Characters::CharacterMultipliersStaticData* data = _multipliers.Get();
    return data ? data->StunTimeMultiplier() : 1.0f;
}

Characters::CharacterMovementBase* CharacterCombat::Movement() const
{
    const Characters::Character* character = _character.Get();
    return character ? character->Movement() : nullptr;
}

bool CharacterCombat::CharacterIsMoving() const
{
    const Characters::CharacterMovementBase* movement = Movement();
    // A character without a movement component counts as standing, so it may kick.
    return movement && movement->IsMoving();
}

void CharacterCombat::SetCombatAnimationSpeed(float factor) const
{
    if (CharacterAnimator* animator = _characterAnimator.Get())
        animator->SetCombatAnimationsAdditionalMultiplier(factor);
}

// Removes the handlers from objects this component does not own. The searcher and the stun timer
// belong to it, so their subscriptions are not removed here.
void CharacterCombat::Unsubscribe()
{
    if (!_subscribed)
        return;
    // Cleared first, so a second call does nothing.
    _subscribed = false;
    if (Characters::Character* character = _character.Get())
    {
        character->Health().Died().UnsubscribeAll(this);
        character->Health().DamagedByWeapon().UnsubscribeAll(this);
        character->TeamChanged.UnsubscribeAll(this);
        if (Characters::CharacterMovementBase* movement = character->Movement())
        {
            movement->AccelerationStarted.UnsubscribeAll(this);
            movement->DecelerationStarted.UnsubscribeAll(this);
        }
    }
    if (CharacterAnimator* animator = _characterAnimator.Get())
    {
        animator->AnimationEnded.Remove<&CharacterCombat::OnAnimationEnded>(*this);
        animator->CombatAnimationStarted.Remove<&CharacterCombat::OnCombatAnimationStarted>(*this);
        animator->CombatAnimationEnded.Remove<&CharacterCombat::OnCombatAnimationEnded>(*this);
    }
}

// The handlers go first, so the character and its animator no longer call in once the searcher is
// disposed. The searcher is made in the constructor, so this also works if Initialize never ran.
void CharacterCombat::OnDestroy()
{
    Unsubscribe();
    _enemySearcher->Dispose();
}

// Visits the configurable fields only; run-time state such as the current state, timers and stun
// flags is left out. The searcher and the two weapon states are passed as embedded objects, so
// they must already exist.
void CharacterCombat::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_canFightWithLeg", _canFightWithLeg);
    visitor("_canChargeAttack", _canChargeAttack);
    visitor("_canUseComboAttack", _canUseComboAttack);
    visitor("_canFightInMovement", _canFightInMovement);
    visitor("_canBeStunned", _canBeStunned);
    visitor("_stunTimeMultiplier", _stunTimeMultiplier);
    visitor("_handWeapon", _handWeapon);
    visitor("_legWeapon", _legWeapon);
    visitor("_bareHandsWeapon", _bareHandsWeapon);
    visitor("_enemySearcher", *_enemySearcher);
    visitor("_swordHoldPoint", _swordHoldPoint);
    visitor("_combatBehaviors", _combatBehaviors);
    visitor("_showWeaponState", *_showWeaponState);
    visitor("_hideWeaponState", *_hideWeaponState);
}

} // namespace Quorvane::Combat
