#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/combat/Weapons/Contracts/WeaponHoldPoint.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

#include <vector>

namespace engine
{
class Animator;
class GameObject;
class MaterialPropertyBlock;
class Transform;
} // namespace engine

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Characters
{
class HeadLookAt;
class Character;
class CharacterAnimatorEvents;
} // namespace Quorvane::Characters

namespace Quorvane::Characters::Visual
{

class CharacterCape;

// The look of a character: the model with its animator and clip-event receiver, the anchors where hand items
// and a cape go, the rig object holding the hand IK constraints, and add-ons that get the character and follow
// its logic switch. Subclasses dress the hero, workers, bosses and the dragon.
class CharacterVisual : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // The add-ons' switches, the rig object active or not, then the event.
    void EnableLogic() override;
    void DisableLogic() override;
    // The add-ons' Initialize in list order, then the kind's own set-up.
    void Initialize() override;
    virtual void SetNewCharacter(Character& character);

    virtual Core::Sounds::SoundData* RandomCustomHitSoundOrNull() const { return nullptr; }
    virtual Core::Sounds::SoundData* RandomCustomDeathSoundOrNull() const { return nullptr; }
    virtual void SetIsHitMaterial(bool isHit) = 0;
    // The same block on every renderer of the look.
    virtual void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock& block) = 0;

    // Hold points go under the hand anchors, at their origin.
    virtual void SetHoldPoints(engine::Component& leftHoldPoint, engine::Component& rightHoldPoint);
    void SetParentForHoldPoint(engine::Component& holdPoint, engine::Transform& holdPointParent);
    // A sheathed weapon's hold point: a `Spine` weapon under the range anchor (the sword anchor when there is
    // none), anything else under the sword anchor; the visual itself when that is missing too.
    void SetCombatHoldPoints(engine::Component& holdPoint, Combat::WeaponHoldPoint weaponRangeType);
    // The first add-on that is a head look-at; false and null when there is none.
    bool TryGetHeadLookAt(HeadLookAt*& headLookAt) const;
    // Under the cape point, or the visual itself when there is none, at its origin.
    void AddCape(CharacterCape& cape);

    engine::Animator* Animator() const { return _animator.Get(); }
    CharacterAnimatorEvents* AnimatorEvents() const { return _animatorEvents.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnInitialized() = 0;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterAnimatorEvents> _animatorEvents;
    engine::Ref<engine::GameObject> _rig;
    engine::Ref<engine::Transform> _leftHoldPointPosition;
    engine::Ref<engine::Transform> _rightHoldPointPosition;
    engine::Ref<engine::Transform> _swordHoldPosition;
    engine::Ref<engine::Transform> _rangeWeaponHoldPosition; // may be missing
    engine::Ref<engine::Transform> _capePoint;               // may be missing
    std::vector<engine::Ref<ICharacterDataUser>> _characterDataUsers;

private:
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Characters::Visual
