/*
 * Switches a character's damage off and on by adding and removing a zero damage factor as its
 * health crosses the threshold.
 */
#include "game/characters/Characters/DisableCharacterHealthDamage.h"

#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters
{

void DisableCharacterHealthDamage::Initialize()
{
    if (_initialized || !_character)
        return;
    _initialized = true;
    CharacterHealth& health = _character->Health();
    health.Damaged().Subscribe(
        [this, &health](Combat::Health::IDamageable&, int)
        {
            // With a threshold of 100, a hit that leaves 90 adds the factor; healing to 100 keeps
            // it, and 101 removes it. Using this object as the key leaves other factors alone.
            if (health.Health() <= _disableDamageAfterHealth)
                health.DamageMultiplier().AddMultiplier(this, 0.0f);
        });
    health.Healed().Subscribe(
        [this, &health](Combat::Health::IDamageable&, int)
        {
            if (health.Health() > _disableDamageAfterHealth)
                health.DamageMultiplier().RemoveMultiplier(this);
        });
}

void DisableCharacterHealthDamage::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_disableDamageAfterHealth", _disableDamageAfterHealth);
}

} // namespace Quorvane::Characters
