/*
 * Works out a weapon's longest reach and builds the animator override that puts the weapon's clips
 * in place of the default combat clips. The short overload only fetches the default clips from the
 * project services; the long one does the work. It sets the base controller, copies the overrides
 * already there and then lays the weapon's clips over them, so the order decides which clip wins.
 * Clips are paired through the name of the default clip.
 */
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/GlobalAnimationCombatOverrideData.h"
#include "game/core/ServiceLocator/ProjectServices.h"

#include <algorithm>

namespace Quorvane::Combat::Weapons
{

float WeaponStaticData::GetMaxAttackRange() const
{
    // Starts from real attack values, not from zero, so negative additions can bring the result
    // below the attack range. An attack range of 2 with additions of 0.5 (regular), 1 (charged)
    // and 1.5 (a combo step) gives 3.5; without combo attacks it gives 3.
    float additional = std::max(_regularAttackData.AdditionalRange(), _chargedAttackData.AdditionalRange());
    for (const AttackData& combo : _comboAttackData)
        additional = std::max(additional, combo.AdditionalRange());
    return _attackRange + additional;
}

std::unique_ptr<engine::AnimatorOverrideController>
WeaponStaticData::CreateOverrideControllerFor(const engine::Ref<engine::RuntimeAnimatorController>& controller) const
{
    return CreateOverrideControllerFor(controller,
                                       Core::ProjectServices::GetService<Core::GlobalAnimationCombatOverrideData>());
}

namespace
{

// Replaces the default clip with the weapon's, or drops a replacement the default controller brought when the
// weapon has none, so that the default clip plays.
void Replace(engine::AnimatorOverrideController& result, const engine::AnimationClip* defaultClip,
             const engine::Ref<engine::AnimationClip>& weaponClip)
{
    // The default clip's name is the key of the override, so a default left unset offers nothing
    // to replace and the weapon's clip for it is passed over.
    if (!defaultClip)
        return;
    result.SetOverride(defaultClip->Name(), weaponClip);
}

} // namespace

std::unique_ptr<engine::AnimatorOverrideController>
WeaponStaticData::CreateOverrideControllerFor(const engine::Ref<engine::RuntimeAnimatorController>& controller,
                                              const Core::GlobalAnimationCombatOverrideData* defaultClips) const
{
    // A controller "Hero" and a weapon "weapon_name" give "Hero weapon_name"; a null controller
    // leaves just the space and the unique name.
    const std::string controllerName = controller ? controller->Name() : std::string();
    auto result = std::make_unique<engine::AnimatorOverrideController>(controllerName + " " + _uniqueName);
    // An override is flattened, not nested: the result sits on the same base controller and takes
    // over the entries. They must be copied before the replacements below, or they would overwrite
    // the weapon's clips.
    if (const auto overridden = controller.As<engine::AnimatorOverrideController>())
    {
        result->SetBaseController(overridden->BaseController());
        for (const engine::AnimationClipOverride& entry : overridden->Overrides())
            result->SetOverride(entry._originalName, entry._clip);
    }
    else
    {
        result->SetBaseController(controller.As<engine::AnimatorController>());
    }
    // Without the default clips there are no names to replace by, so the result carries just what
    // the given controller had.
    if (!defaultClips)
        return result;

    const Core::GlobalAnimationCombatOverrideData& d = *defaultClips;
    // Whether a default is replaced depends on the weapon's clip field alone;
    // _hasCustomBaseAnimations is not asked here. An empty field is passed on too, as that is what
    // clears an entry copied from the given controller.
    Replace(*result, d.DefaultIdleCombatClip(), _customIdleAnimation);
    Replace(*result, d.DefaultShowWeaponClip(), _customShowAnimation);
    Replace(*result, d.DefaultHideWeaponClip(), _customHideAnimation);
    Replace(*result, d.DefaultAttackClip(), engine::Ref<engine::AnimationClip>(_regularAttackData.CustomAnimation()));
    Replace(*result, d.ChargedAttackClip(), engine::Ref<engine::AnimationClip>(_chargedAttackData.CustomAnimation()));
    Replace(*result, d.DefaultChargeStartClip(), _customChargeWeaponStartAnimation);
    Replace(*result, d.DefaultRunForwardCombatClip(), _customRunForwardAnimation);
    Replace(*result, d.DefaultRunBackwardCombatClip(), _customRunBackwardAnimation);
    Replace(*result, d.DefaultRunLeftCombatClip(), _customRunLeftAnimation);
    Replace(*result, d.DefaultRunRightCombatClip(), _customRunRightAnimation);
    Replace(*result, d.DefaultWalkForwardCombatClip(), _customWalkForwardAnimation);
    Replace(*result, d.DefaultWalkBackwardCombatClip(), _customWalkBackwardAnimation);
    const auto comboDefaults = d.DefaultComboAttackAnimationClips();
    // Step i of the weapon goes over default clip i. With five combo attacks and three default
    // clips, steps 0 to 2 are mapped, and step 3 logs one warning and ends the loop. With fewer
    // attacks than defaults, the remaining default clips are not touched and keep entries copied
    // from the given controller.
    for (std::size_t i = 0; i < _comboAttackData.size(); ++i)
    {
        if (i >= comboDefaults.size())
        {
            engine::Log::Warning("Weapon '" + _uniqueName + "' Has " + std::to_string(_comboAttackData.size()) +
                                 " Combo Attacks, But Only " + std::to_string(comboDefaults.size()) +
                                 " Default Combo Clips Exist! The Rest Keep Their Default Clips");
            break;
        }
        Replace(*result, comboDefaults[i].Get(),
                engine::Ref<engine::AnimationClip>(_comboAttackData[i].CustomAnimation()));
    }
    return result;
}

void WeaponStaticData::Reflect(engine::FieldVisitor& visitor)
{
    // The base asset's fields go first. Each string is the name under which the visitor meets the
    // field, so data stored by name depends on it staying the same.
    engine::Asset::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_uniqueName", _uniqueName);
    visitor("_icon", _icon);
    visitor("_attackSpeedMultiplier", _attackSpeedMultiplier);
    visitor("_holdPointType", _holdPointType);
    visitor("_attackRange", _attackRange);
    visitor("_chargeTime", _chargeTime);
    visitor("_delayBetweenAttacks", _delayBetweenAttacks);
    visitor("_delayBetweenComboAttacks", _delayBetweenComboAttacks);
    visitor("_hasCustomBaseAnimations", _hasCustomBaseAnimations);
    visitor("_customIdleAnimation", _customIdleAnimation);
    visitor("_customShowAnimation", _customShowAnimation);
    visitor("_customHideAnimation", _customHideAnimation);
    visitor("_customRunForwardAnimation", _customRunForwardAnimation);
    visitor("_customRunBackwardAnimation", _customRunBackwardAnimation);
    visitor("_customRunLeftAnimation", _customRunLeftAnimation);
    visitor("_customRunRightAnimation", _customRunRightAnimation);
    visitor("_customWalkForwardAnimation", _customWalkForwardAnimation);
    visitor("_customWalkBackwardAnimation", _customWalkBackwardAnimation);
    visitor("_customChargeWeaponStartAnimation", _customChargeWeaponStartAnimation);
    visitor("_regularAttackData", _regularAttackData);
    visitor("_chargedAttackData", _chargedAttackData);
    visitor("_comboAttackData", _comboAttackData);
}

} // namespace Quorvane::Combat::Weapons
