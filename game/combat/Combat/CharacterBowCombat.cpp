/*
 * Runs the bow attack as two states, charge then shoot, entered through the base combat.
 * Initialize has to come first, since it links the states and subscribes to the start of the shoot
 * state. TryStartAttack and TestShoot both end in StartShot, which stores the target, restarts the
 * shot clock and enters the charge. While either state is active, CustomUpdate turns the character
 * toward the stored target, and when the shoot state starts, the bow in hand plays its visual
 * shot.
 */
#include "game/combat/Combat/CharacterBowCombat.h"

#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowWeaponInstrument.h"
#include "game/core/ServiceLocator/LevelServices.h"

namespace Quorvane::Combat
{

using Environment::Projectiles::ICombatStuffCreator;

CharacterBowCombat::CharacterBowCombat() = default;

bool CharacterBowCombat::HasAllServicesForWork() const
{
    return Core::LevelServices::HasService<ICombatStuffCreator>();
}

void CharacterBowCombat::Initialize()
{
    // Until this line runs, AllCombatStates() hands out two null pointers.
    _allStates = {&_chargeState, &_shootState};
    if (ICombatStuffCreator* creator = Core::LevelServices::GetService<ICombatStuffCreator>())
        _shootState.Construct(*creator, *this);
    _bowEnemySearcher.Construct(*this);
    _chargeState.SetShootState(&_shootState);
    // Dropping the old subscription first keeps a repeated Initialize from playing the visual shot
    // twice per arrow.
    _shootState.StateStarted.UnsubscribeAll(this);
    _shootState.StateStarted.Subscribe(this, &CharacterBowCombat::OnShootStarted);
    if (CharacterCombat* combat = BaseMeleeCombat())
    {
        _chargeState.Initialize(*combat);
        _shootState.Initialize(*combat);
    }
}

void CharacterBowCombat::OnShootStarted(CombatBaseState&)
{
    Weapons::BowWeaponInstrument* bow = nullptr;
    if (TryGetBow(bow))
        bow->PerformVisualShoot();
}

bool CharacterBowCombat::TryGetBow(Weapons::BowWeaponInstrument*& bow) const
{
    // Cleared up front so that the early return also leaves the caller with null.
    bow = nullptr;
    const CharacterCombat* combat = BaseMeleeCombat();
    if (!combat || !combat->HasHandWeapon())
        return false;
    bow = dynamic_cast<Weapons::BowWeaponInstrument*>(combat->HandWeapon());
    return bow != nullptr;
}

bool CharacterBowCombat::EquippedWithBow() const
{
    Weapons::BowWeaponInstrument* bow = nullptr;
    return TryGetBow(bow);
}

bool CharacterBowCombat::TryStartAttack(ICombatTarget& bestTarget)
{
    Weapons::BowWeaponInstrument* bow = nullptr;
    if (!TryGetBow(bow) || !bow->BowData())
        return false;
    const Weapons::BowAttackData& data = *bow->BowData();
    // The clock starts at zero, so the first shot waits out the delay too; a time exactly equal to
    // the delay passes.
    if (_timeSinceLastShoot < data.DelayBetweenShooting())
        return false;
    // The base combat needs no null check here, because TryGetBow succeeds only when there is one.
    const Characters::Character* character = BaseMeleeCombat()->Character();
    if (!character)
        return false;
    const float distance = engine::Vec::Distance(character->Position(), bestTarget.Position());
    if (distance < data.MinShootDistance() || distance > data.MaxShootDistance())
        return false;
    StartShot(&bestTarget, *bow);
    return true;
}

void CharacterBowCombat::TestShoot()
{
    CharacterCombat* combat = BaseMeleeCombat();
    Weapons::BowWeaponInstrument* bow = nullptr;
    // Neither the delay nor the distances are tested, but a running attack is never interrupted.
    if (!combat || combat->CurrentStateIsAttackState() || !TryGetBow(bow))
        return;
    StartShot(nullptr, *bow);
}

void CharacterBowCombat::StartShot(ICombatTarget* target, Weapons::BowWeaponInstrument& bow)
{
    // A null target clears the previous lock, so a test shot does not turn toward an old enemy.
    _lockTarget.Reset(target);
    bow.PrepareToVisualShoot();
    // The delay counts from the start of the charge, not from the arrow's release.
    _timeSinceLastShoot = 0.0f;
    BaseMeleeCombat()->SetState(_chargeState);
}

void CharacterBowCombat::CustomUpdate(float deltaTime)
{
    _timeSinceLastShoot += deltaTime;
    if (_chargeState.StateIsActive() || _shootState.StateIsActive())
    {
        RotateToLockTarget();
        return;
    }
    _timeSinceLastShoot += deltaTime;
}

void CharacterBowCombat::RotateToLockTarget() const
{
    const ICombatTarget* target = _lockTarget.Get();
    const CharacterCombat* combat = BaseMeleeCombat();
    const Characters::Character* character = combat ? combat->Character() : nullptr;
    Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    if (!target || !movement)
        return;
    engine::Vector3 direction = target->Position() - movement->Position();
    // Without the height difference the character turns only around the vertical axis and does not
    // tilt toward higher or lower targets.
    direction.y = 0.0f;
    movement->SetTargetRotation(engine::Vec::Normalized(direction));
}

void CharacterBowCombat::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalCombatBehavior::Reflect(visitor);
    visitor("_chargeState", _chargeState);
    visitor("_shootState", _shootState);
    visitor("_bowEnemySearcher", _bowEnemySearcher);
}

} // namespace Quorvane::Combat
