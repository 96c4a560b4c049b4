#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Asset.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Weapons/Contracts/WeaponHoldPoint.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{
class AnimatorOverrideController;
class RuntimeAnimatorController;
} // namespace engine

namespace Quorvane::Core
{
class GlobalAnimationCombatOverrideData;
}

namespace Quorvane::Combat::Weapons
{

// How a weapon fights and how the game shows it: its names and icon, reach, delays, charge time and attack
// speed, where it hangs when sheathed, its three kinds of attack and the clips that replace the default combat
// clips. The unique name keys the weapon's hand pools and names its animator override.
class WeaponStaticData final : public engine::Asset
{
public:
    // A combo has at most this many steps (the animator's "Attack_Combo_0" .. "Attack_Combo_15").
    static constexpr int MAX_COMBO_STEPS = 16;

    const std::string& FancyName() const { return _fancyName; }
    const std::string& UniqueName() const { return _uniqueName; }
    engine::Sprite* Icon() const { return _icon.Get(); }
    // Factor on the character's combat animation speed.
    float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
    WeaponHoldPoint RangeType() const { return _holdPointType; }
    // Added to every attack's additional range and to the target's radius. [Units: wu]
    float AverageAttackRange() const { return _attackRange; }
    // Running time the charged attack needs. [Units: s]
    float ChargeTime() const { return _chargeTime; }
    // Base delay of the regular attack, before the character's attack speed. [Units: s]
    float DelayBetweenAttacks() const { return _delayBetweenAttacks; }
    // Between two combo chains. [Units: s]
    float DelayBetweenComboAttacks() const { return _delayBetweenComboAttacks; }
    bool HasCustomAnimations() const { return _hasCustomBaseAnimations; }
    engine::AnimationClip* CustomIdleAnimation() const { return _customIdleAnimation.Get(); }
    const AttackData& RegularAttackData() const { return _regularAttackData; }
    const AttackData& ChargedAttackData() const { return _chargedAttackData; }
    std::span<const AttackData> ComboAttackData() const { return _comboAttackData; }

    // The attack range plus the largest additional range of the regular, the charged and every combo attack.
    // [Units: wu]
    float GetMaxAttackRange() const;

    // A new override of `controller` (of its base controller, with its overrides copied in first, when it is an
    // override itself) named "<controller> <unique name>", in which each default combat clip of the project's
    // GlobalAnimationCombatOverrideData is replaced by this weapon's clip for it; a clip the weapon lacks leaves
    // the default playing. Combo clips map by index, only for the indexes the default list has (a warning names
    // the weapon for the rest). Nothing is cached: the caller owns the result.
    std::unique_ptr<engine::AnimatorOverrideController>
    CreateOverrideControllerFor(const engine::Ref<engine::RuntimeAnimatorController>& controller) const;
    std::unique_ptr<engine::AnimatorOverrideController>
    CreateOverrideControllerFor(const engine::Ref<engine::RuntimeAnimatorController>& controller,
                                const Core::GlobalAnimationCombatOverrideData* defaultClips) const;

    // For code-made weapons (tests, tools); content sets the fields.
    void SetUniqueName(std::string name) { _uniqueName = std::move(name); }
    void SetAttackRange(float range) { _attackRange = range; }
    void SetDelayBetweenAttacks(float seconds) { _delayBetweenAttacks = seconds; }
    void SetDelayBetweenComboAttacks(float seconds) { _delayBetweenComboAttacks = seconds; }
    void SetAttackSpeedMultiplier(float factor) { _attackSpeedMultiplier = factor; }
    void SetChargeTime(float seconds) { _chargeTime = seconds; }
    void SetHoldPointType(WeaponHoldPoint type) { _holdPointType = type; }
    void SetHasCustomAnimations(bool value) { _hasCustomBaseAnimations = value; }
    void SetCustomIdleAnimation(engine::Ref<engine::AnimationClip> clip) { _customIdleAnimation = std::move(clip); }
    AttackData& MutableRegularAttackData() { return _regularAttackData; }
    AttackData& MutableChargedAttackData() { return _chargedAttackData; }
    std::vector<AttackData>& MutableComboAttackData() { return _comboAttackData; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _fancyName = "Weapon Fancy Name";
    std::string _uniqueName = "weapon_name";
    engine::Ref<engine::Sprite> _icon;
    float _attackSpeedMultiplier = 1.0f;
    WeaponHoldPoint _holdPointType = WeaponHoldPoint::Sword;
    float _attackRange = 2.0f;
    float _chargeTime = 0.5f;
    float _delayBetweenAttacks = 1.0f;
    float _delayBetweenComboAttacks = 3.0f;
    bool _hasCustomBaseAnimations = true;
    engine::Ref<engine::AnimationClip> _customIdleAnimation;
    engine::Ref<engine::AnimationClip> _customShowAnimation;
    engine::Ref<engine::AnimationClip> _customHideAnimation;
    engine::Ref<engine::AnimationClip> _customRunForwardAnimation;
    engine::Ref<engine::AnimationClip> _customRunBackwardAnimation;
    engine::Ref<engine::AnimationClip> _customRunLeftAnimation;
    engine::Ref<engine::AnimationClip> _customRunRightAnimation;
    engine::Ref<engine::AnimationClip> _customWalkForwardAnimation;
    engine::Ref<engine::AnimationClip> _customWalkBackwardAnimation;
    engine::Ref<engine::AnimationClip> _customChargeWeaponStartAnimation;
    AttackData _regularAttackData;
    AttackData _chargedAttackData;
    std::vector<AttackData> _comboAttackData;
};

} // namespace Quorvane::Combat::Weapons
