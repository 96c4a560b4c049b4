/*
 * Holds the clips whose names serve as keys when a weapon's animator override is built.
 * WeaponStaticData::CreateOverrideControllerFor reads them through the getters and puts the
 * weapon's matching clip under each name. The class has no setters: the fields are filled through
 * Reflect. A clip left unset is skipped there, so a weapon cannot replace it.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <span>
#include <vector>

namespace Quorvane::Core
{

// The default combat clips of the characters' base animator controller, which a weapon's own clips replace in
// its animator override. One asset for the project, registered as a project service.
class GlobalAnimationCombatOverrideData final : public engine::Asset, public IProjectService
{
public:
    engine::AnimationClip* DefaultIdleCombatClip() const { return _defaultIdleCombatClip.Get(); }
    engine::AnimationClip* DefaultRunForwardCombatClip() const { return _defaultRunForwardCombatClip.Get(); }
    engine::AnimationClip* DefaultRunBackwardCombatClip() const { return _defaultRunBackwardCombatClip.Get(); }
    engine::AnimationClip* DefaultRunLeftCombatClip() const { return _defaultRunLeftCombatClip.Get(); }
    engine::AnimationClip* DefaultRunRightCombatClip() const { return _defaultRunRightCombatClip.Get(); }
    engine::AnimationClip* DefaultWalkForwardCombatClip() const { return _defaultWalkForwardCombatClip.Get(); }
    engine::AnimationClip* DefaultWalkBackwardCombatClip() const { return _defaultWalkBackwardCombatClip.Get(); }
    engine::AnimationClip* DefaultShowWeaponClip() const { return _defaultShowWeaponClip.Get(); }
    engine::AnimationClip* DefaultHideWeaponClip() const { return _defaultHideWeaponClip.Get(); }
    // Matched with the clip of the weapon's regular attack; the combo steps have their own list.
    engine::AnimationClip* DefaultAttackClip() const { return _defaultAttackClip.Get(); }
    // Matched with the clip of the charged attack itself, while the charge start clip below is
    // matched with the weapon's _customChargeWeaponStartAnimation.
    engine::AnimationClip* ChargedAttackClip() const { return _chargedAttackClip.Get(); }
    engine::AnimationClip* DefaultChargeStartClip() const { return _defaultChargeStartClip.Get(); }
    // One per combo step, by index.
    std::span<const engine::Ref<engine::AnimationClip>> DefaultComboAttackAnimationClips() const
    {
        // A view into this object's vector, valid only while the object lives and the list is not
        // changed. Entries can be empty Refs.
        return _defaultComboAttackAnimationClips;
    }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // The clips need names of their own: if two fields held clips of the same name, their
    // replacements would share one key and the later one would count for both.
    engine::Ref<engine::AnimationClip> _defaultIdleCombatClip;
    engine::Ref<engine::AnimationClip> _defaultRunForwardCombatClip;
    engine::Ref<engine::AnimationClip> _defaultRunBackwardCombatClip;
    engine::Ref<engine::AnimationClip> _defaultRunLeftCombatClip;
    engine::Ref<engine::AnimationClip> _defaultRunRightCombatClip;
    engine::Ref<engine::AnimationClip> _defaultWalkForwardCombatClip;
    engine::Ref<engine::AnimationClip> _defaultWalkBackwardCombatClip;
    engine::Ref<engine::AnimationClip> _defaultShowWeaponClip;
    engine::Ref<engine::AnimationClip> _defaultHideWeaponClip;
    engine::Ref<engine::AnimationClip> _defaultAttackClip;
    engine::Ref<engine::AnimationClip> _chargedAttackClip;
    engine::Ref<engine::AnimationClip> _defaultChargeStartClip;
    // Its length limits how many combo steps can show a weapon's own clip: with three entries, a
    // fourth combo attack gets no replacement.
    std::vector<engine::Ref<engine::AnimationClip>> _defaultComboAttackAnimationClips;
};

} // namespace Quorvane::Core
