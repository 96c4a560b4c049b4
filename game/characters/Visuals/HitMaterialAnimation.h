#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace Quorvane::Characters
{
class CharacterHealth;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Characters::Visual
{

// The hit flash: each damage shows the visual's hit material for `_glowTime`, restarting on a new hit. It runs
// per frame only while a flash shows.
class HitMaterialAnimation : public engine::Component, public ICharacterDataUser
{
public:
    void SetNewCharacter(Character& character) override;
    void Initialize() override;
    void OnLogicEnabled() override {}
    void OnLogicDisabled() override {}

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnDamaged(Combat::Health::IDamageable& health, int damage);

    float _glowTime = 0.2f; // [Units: s]
    engine::Ref<Character> _character;
    float _passedTime = 0.0f;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters::Visual
