#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat
{

class WeaponInstrument;

// The fighting component of a character, driven by it: Construct from the character's Construct, Initialize from
// its Initialize, the logic switches from its own. This is the part squads, squad triggers and character creation
// rely on.
class CharacterCombat : public engine::Component
{
public:
    void Construct(Characters::Character& character);
    // The owning character; null until constructed.
    Characters::Character* Character() const;
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // Switch the component on and off.
    void EnableLogic();
    void DisableLogic();
    // Puts away the held hand weapon (when there is one) and takes the new one; null leaves the hand empty.
    void ChangeWeapon(WeaponInstrument* newWeapon);
    WeaponInstrument* HandWeapon() const { return _handWeapon.Get(); }

private:
    engine::Ref<Characters::Character> _character;
    engine::Ref<WeaponInstrument> _handWeapon;
    bool _initialized = false;
};

} // namespace Quorvane::Combat
