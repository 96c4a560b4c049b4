#include "game/characters/Visuals/CharacterShadow.h"

#include "engine/serialize/FieldType.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters::Visual
{

void CharacterShadow::Start()
{
    if (!_character || !_sprite)
        return;
    _startColor = _sprite->GetColor();
    _character->Health().Died().Subscribe(this, &CharacterShadow::OnDied);
    _character->LogicBecameEnabled().Add<&CharacterShadow::OnLogicEnabled>(*this);
    _subscribed = true;
}

void CharacterShadow::OnDied(Combat::Health::IDamageable&)
{
    if (!_sprite)
        return;
    engine::Ref<engine::SpriteRenderer> sprite = _sprite;
    engine::Color end = _sprite->GetColor();
    end.a = 0.0f;
    engine::Tweens::To([sprite] { return sprite ? sprite->GetColor() : engine::Color{}; },
                       [sprite](const engine::Color& color)
                       {
                           if (sprite)
                               sprite->SetColor(color);
                       },
                       end, _hideTime)
        .SetTarget(*this);
}

void CharacterShadow::OnLogicEnabled(engine::Object&)
{
    // Only a character that is alive again gets its shadow back; a switch during death leaves it faded.
    if (!_sprite || !_character || _character->Health().Health() <= 0)
        return;
    engine::Tweens::Kill(*this);
    _sprite->SetColor(_startColor);
}

void CharacterShadow::Unsubscribe()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    if (!_character)
        return;
    _character->Health().Died().UnsubscribeAll(this);
    _character->LogicBecameEnabled().Remove<&CharacterShadow::OnLogicEnabled>(*this);
}

void CharacterShadow::OnDestroy()
{
    engine::Tweens::Kill(*this);
    Unsubscribe();
}

void CharacterShadow::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_character", _character);
    visitor("_sprite", _sprite);
    visitor("_hideTime", _hideTime);
}

} // namespace Quorvane::Characters::Visual
