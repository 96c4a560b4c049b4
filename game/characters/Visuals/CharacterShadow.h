#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace engine
{
class Object;
}

namespace Quorvane::Characters
{
class Character;
class CharacterHealth;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Characters::Visual
{

// A character's blob shadow: it fades out at death, keeping its hue, and comes back when the character's logic
// comes on again alive (a revive).
class CharacterShadow : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDied(Combat::Health::IDamageable& health);
    void OnLogicEnabled(engine::Object& sender);
    void Unsubscribe();

    engine::Ref<Character> _character;
    engine::Ref<engine::SpriteRenderer> _sprite;
    float _hideTime = 0.5f; // [Units: s]
    engine::Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _subscribed = false;
};

} // namespace Quorvane::Characters::Visual
