/*
 * Turns a character's damage event into a timed flash: Initialize subscribes to the health, a hit
 * switches the visual to its hit material and enables the component, and Update switches it back
 * and disables it. SetNewCharacter has to come before Initialize, which subscribes to nothing
 * without a character.
 */
#include "game/characters/Visuals/HitMaterialAnimation.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterVisual.h"

namespace Quorvane::Characters::Visual
{

void HitMaterialAnimation::SetNewCharacter(Character& character)
{
    _character.Reset(&character);
}

void HitMaterialAnimation::Initialize()
{
    SetEnabled(false);
    // A repeated call stops here, so one hit is not handled twice.
    if (!_character || _subscribed)
        return;
    _character->Health().Damaged().Subscribe(this, &HitMaterialAnimation::OnDamaged);
    _subscribed = true;
}

void HitMaterialAnimation::OnDamaged(Combat::Health::IDamageable&, int)
{
    if (CharacterVisual* visual = _character ? _character->Visual() : nullptr)
        visual->SetIsHitMaterial(true);
    // Counts from the latest hit: a second hit 0.15 s into a 0.2 s flash keeps the material on
    // until 0.35 s.
    _passedTime = 0.0f;
    SetEnabled(true);
}

void HitMaterialAnimation::Update()
{
    if (!_subscribed)
        return;
    _passedTime += engine::Time::DeltaTime();
    if (_passedTime < _glowTime)
        return;
    if (CharacterVisual* visual = _character ? _character->Visual() : nullptr)
        visual->SetIsHitMaterial(false);
    SetEnabled(false);
}

void HitMaterialAnimation::OnDestroy()
{
    if (_subscribed && _character)
        _character->Health().Damaged().UnsubscribeAll(this);
    _subscribed = false;
}

void HitMaterialAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_glowTime", _glowTime);
    visitor("_character", _character);
}

} // namespace Quorvane::Characters::Visual
