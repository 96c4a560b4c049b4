#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

class Character;

// Makes a character invulnerable once its health falls to a threshold: further damage scales to 0 until it heals
// above the threshold again.
class DisableCharacterHealthDamage
{
public:
    void Construct(Character& character) { _character = &character; }
    // Listens to the health's Damaged and Healed. Once.
    void Initialize();
    // [Limit: >= 0]
    void SetDisableDamageAfterHealth(int health) { _disableDamageAfterHealth = health; }
    int DisableDamageAfterHealth() const { return _disableDamageAfterHealth; }

    // The threshold is set by the designer on the intro's bootstrap.
    void Reflect(engine::FieldVisitor& visitor);

private:
    int _disableDamageAfterHealth = 100;
    // Set by the intro's bootstrap to the hero, who outlives it.
    Character* _character = nullptr;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
