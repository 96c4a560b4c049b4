#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Characters
{

// The integer health pool of a character: all damage and healing pass through it, and it tells of damage and
// death.
class CharacterHealth
{
public:
    // The current health. [Limit: 0 ..FullHealth]
    int Health() const { return _currentHealth; }
    // The start health, the most it holds.
    int FullHealth() const { return _startHealth; }
    bool IsAlive() const { return _currentHealth > 0; }

    // Takes all the health that is left.
    void Kill()
    {
        if (_currentHealth < 1)
            return;
        const int damage = _currentHealth;
        _currentHealth = 0;
        _damaged.Raise(*this, damage);
        _died.Raise(*this);
    }
    // Back to full health after a death.
    void Revive() { _currentHealth = _startHealth; }

    // (health, damage taken)
    engine::Event<CharacterHealth&, int>& Damaged() { return _damaged; }
    engine::Event<CharacterHealth&>& Died() { return _died; }

private:
    int _startHealth = 100;
    int _currentHealth = 100;
    engine::Event<CharacterHealth&, int> _damaged;
    engine::Event<CharacterHealth&> _died;
};

} // namespace Quorvane::Characters
