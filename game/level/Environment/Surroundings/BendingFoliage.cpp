/*
 * The trigger's events choose the character to lean away from and switch the per-frame work on;
 * Update smooths facing and angle towards their targets, turns the bending part and switches
 * itself off once it is nearly straight. The handlers change only the state Update reads and never
 * the bend itself, so the plant does not snap when a character comes or goes.
 */
#include "game/level/Environment/Surroundings/BendingFoliage.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Environment::Surroundings
{

void BendingFoliage::Start()
{
    Initialize();
}

void BendingFoliage::Initialize()
{
    if (_initialized)
        return;
    // Before the checks, so that a component that throws below stays off: Update uses _bendTarget
    // without testing it.
    SetEnabled(false);
    Triggers::CharacterTrigger* trigger = _trigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "BendingFoliage", "has no _trigger (the characters near the plant)");
    const engine::SphereCollider* sphere = _triggerCollider.Get();
    if (!sphere)
        Helpers::ThrowMisconfigured(*this, "BendingFoliage", "has no _triggerCollider (the trigger's sphere)");
    if (!_bendTarget)
        Helpers::ThrowMisconfigured(*this, "BendingFoliage", "has no _bendTarget (the part that bends)");
    _initialized = true;
    // Kept for BendRadius() only; the bend does not depend on how far away the character is.
    _bendRadius = sphere->Radius();
    trigger->Initialize();
    trigger->ItemEntered().Subscribe(this, &BendingFoliage::OnItemEntered);
    trigger->ItemExited().Subscribe(this, &BendingFoliage::OnItemExited);
    trigger->LastItemExited().Subscribe(this, &BendingFoliage::OnLastItemExited);
}

void BendingFoliage::OnItemEntered(Characters::Character& character)
{
    // The earliest entered one still inside: a newcomer takes over only an empty plant.
    if (!_hasCharacterInside || !_enteredCharacter)
        _enteredCharacter.Reset(&character);
    _hasCharacterInside = true;
    // Update may have switched the component off since the last visit.
    SetEnabled(true);
}

void BendingFoliage::OnItemExited(Characters::Character& character)
{
    const Triggers::CharacterTrigger& trigger = *_trigger;
    for (int i = 0; i < trigger.EnteredItemsCount(); ++i)
    {
        Characters::Character& inside = trigger.GetEnteredItem(i);
        // The leaving character may still be listed, so it is passed over; the first other one
        // takes its place.
        if (&inside != &character)
        {
            _enteredCharacter.Reset(&inside);
            return;
        }
    }
    ForgetCharacter();
}

void BendingFoliage::OnLastItemExited(Characters::Character&)
{
    ForgetCharacter();
}

// Leaves the component enabled: Update still has to straighten the plant and then stops by itself.
void BendingFoliage::ForgetCharacter()
{
    _enteredCharacter.Reset(nullptr);
    _targetFacing = engine::Vector3{0.0f};
    _hasCharacterInside = false;
}

void BendingFoliage::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    float targetAngle = NONE_ROTATION;
    if (_hasCharacterInside)
    {
        // Taken in the plant's own space, so its rotation does not matter: a character at (0, 0,
        // 2) gives a facing of (0, 0, -1). If the character is gone without an exit event, the
        // last target facing stays.
        if (const Characters::Character* character = _enteredCharacter.Get())
            _targetFacing = engine::Vec::Normalized(-GetTransform().InverseTransformPoint(character->Position()));
        // Within a degree of the maximum: the current direction is at most of unit length.
        if (_maxBendAngle != 0.0f)
            targetAngle = _maxBendAngle * (1.0f - engine::Vec::Magnitude(_currentFacing) / _maxBendAngle);
    }
    // The facing starts at zero length and grows, so the lean builds up with it as well as with
    // the angle. At an angle of 29, a facing of (0, 0, -1) turns the part by -29 about x.
    _currentFacing = engine::Vec::SmoothDamp(_currentFacing, _targetFacing, _facingChangeVelocity,
                                             _facingChangeSmoothTime, deltaTime);
    _currentAngle = engine::Mathf::SmoothDamp(_currentAngle, targetAngle, _velocity, _bendSmoothTime, deltaTime);
    // The top leans along the current direction, away from the character.
    _bendTarget->SetLocalEulerAngles(
        engine::Vector3{_currentAngle * _currentFacing.z, 0.0f, -_currentAngle * _currentFacing.x});
    // The angle only approaches zero, so a threshold ends the work; the small rest of the bend
    // stays, and the next visit continues from it.
    if (targetAngle == NONE_ROTATION && _currentAngle < _minAngleToStop)
        SetEnabled(false);
}

void BendingFoliage::OnDestroy()
{
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().Unsubscribe(this, &BendingFoliage::OnItemEntered);
        trigger->ItemExited().Unsubscribe(this, &BendingFoliage::OnItemExited);
        trigger->LastItemExited().Unsubscribe(this, &BendingFoliage::OnLastItemExited);
    }
}

void BendingFoliage::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_triggerCollider", _triggerCollider);
    visitor("_bendTarget", _bendTarget);
    visitor("_maxBendAngle", _maxBendAngle);
    visitor("_bendSmoothTime", _bendSmoothTime);
    visitor("_facingChangeSmoothTime", _facingChangeSmoothTime);
    visitor("_minAngleToStop", _minAngleToStop);
}

} // namespace Quorvane::Environment::Surroundings
