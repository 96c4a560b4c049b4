#include "game/characters/Visuals/CharacterVisual.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Visuals/CharacterCape.h"

namespace Quorvane::Characters::Visual
{

void CharacterVisual::EnableLogic()
{
    for (const auto& user : _characterDataUsers)
        if (user)
            user->OnLogicEnabled();
    if (_rig)
        _rig->SetActive(true);
    _logicBecameEnabled.Invoke(*this);
}

void CharacterVisual::DisableLogic()
{
    for (const auto& user : _characterDataUsers)
        if (user)
            user->OnLogicDisabled();
    if (_rig)
        _rig->SetActive(false);
    _logicBecameDisabled.Invoke(*this);
}

void CharacterVisual::Initialize()
{
    for (const auto& user : _characterDataUsers)
        if (user)
            user->Initialize();
    OnInitialized();
}

void CharacterVisual::SetNewCharacter(Character& character)
{
    for (const auto& user : _characterDataUsers)
        if (user)
            user->SetNewCharacter(character);
}

void CharacterVisual::SetHoldPoints(engine::Component& leftHoldPoint, engine::Component& rightHoldPoint)
{
    SetParentForHoldPoint(leftHoldPoint, _leftHoldPointPosition ? *_leftHoldPointPosition : GetTransform());
    SetParentForHoldPoint(rightHoldPoint, _rightHoldPointPosition ? *_rightHoldPointPosition : GetTransform());
}

void CharacterVisual::SetParentForHoldPoint(engine::Component& holdPoint, engine::Transform& holdPointParent)
{
    engine::Transform& transform = holdPoint.GetTransform();
    transform.SetParent(&holdPointParent, false);
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void CharacterVisual::SetCombatHoldPoints(engine::Component& holdPoint, Combat::WeaponHoldPoint weaponRangeType)
{
    engine::Transform* anchor = _swordHoldPosition.Get();
    if (weaponRangeType == Combat::WeaponHoldPoint::Spine && _rangeWeaponHoldPosition)
        anchor = _rangeWeaponHoldPosition.Get();
    SetParentForHoldPoint(holdPoint, anchor ? *anchor : GetTransform());
}

bool CharacterVisual::TryGetHeadLookAt(HeadLookAt*& headLookAt) const
{
    for (const auto& user : _characterDataUsers)
        if (auto* found = dynamic_cast<HeadLookAt*>(user.Get()))
        {
            headLookAt = found;
            return true;
        }
    headLookAt = nullptr;
    return false;
}

void CharacterVisual::AddCape(CharacterCape& cape)
{
    engine::Transform& transform = cape.GetTransform();
    transform.SetParent(_capePoint ? _capePoint.Get() : &GetTransform(), false);
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void CharacterVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animator", _animator);
    visitor("_animatorEvents", _animatorEvents);
    visitor("_rig", _rig);
    visitor("_leftHoldPointPosition", _leftHoldPointPosition);
    visitor("_rightHoldPointPosition", _rightHoldPointPosition);
    visitor("_swordHoldPosition", _swordHoldPosition);
    visitor("_rangeWeaponHoldPosition", _rangeWeaponHoldPosition);
    visitor("_capePoint", _capePoint);
    visitor("_characterDataUsers", _characterDataUsers);
}

} // namespace Quorvane::Characters::Visual
