/*
 * Hands the default combat clips to the visitor by field name, after the base asset's own fields.
 * The names tie the fields to data stored under them, so changing a string here breaks that tie.
 */
#include "game/combat/Weapons/GlobalAnimationCombatOverrideData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Core
{

void GlobalAnimationCombatOverrideData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_defaultIdleCombatClip", _defaultIdleCombatClip);
    visitor("_defaultRunForwardCombatClip", _defaultRunForwardCombatClip);
    visitor("_defaultRunBackwardCombatClip", _defaultRunBackwardCombatClip);
    visitor("_defaultRunLeftCombatClip", _defaultRunLeftCombatClip);
    visitor("_defaultRunRightCombatClip", _defaultRunRightCombatClip);
    visitor("_defaultWalkForwardCombatClip", _defaultWalkForwardCombatClip);
    visitor("_defaultWalkBackwardCombatClip", _defaultWalkBackwardCombatClip);
    visitor("_defaultShowWeaponClip", _defaultShowWeaponClip);
    visitor("_defaultHideWeaponClip", _defaultHideWeaponClip);
    visitor("_defaultAttackClip", _defaultAttackClip);
    visitor("_chargedAttackClip", _chargedAttackClip);
    visitor("_defaultChargeStartClip", _defaultChargeStartClip);
    // The order of this list carries meaning: WeaponStaticData pairs entry i with the weapon's
    // combo attack i.
    visitor("_defaultComboAttackAnimationClips", _defaultComboAttackAnimationClips);
}

} // namespace Quorvane::Core
