#pragma once

namespace Quorvane::Characters
{

class Character;

// Makes a character invulnerable once its health falls to a threshold: further damage scales to 0 until it heals
// above the threshold again.
class DisableCharacterHealthDamage
{
public:
    DisableCharacterHealthDamage() = default;
    DisableCharacterHealthDamage(const DisableCharacterHealthDamage&) = delete;
    DisableCharacterHealthDamage& operator=(const DisableCharacterHealthDamage&) = delete;

    void Construct(Character& character) { _character = &character; }
    // Listens to the health's Damaged and Healed. Once.
    void Initialize();
    // [Limit: >= 0]
    void SetDisableDamageAfterHealth(int health) { _disableDamageAfterHealth = health; }

private:
    int _disableDamageAfterHealth = 100;
    // Set by the intro's bootstrap to the hero, who outlives it.
    Character* _character = nullptr;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
