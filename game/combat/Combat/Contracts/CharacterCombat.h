#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat
{

class AttackData;
class ICombatTarget;
class WeaponInstrument;

// The melee hit path of a fighter: every target a hit window reaches is reported once per window.
class CloseAttackPerformer
{
public:
    engine::Event<ICombatTarget&, const AttackData&> AttackedTarget;
};

// The fighting component of a character, driven by it: Construct from the character's Construct, Initialize from
// its Initialize, the logic switches from its own. This is the part squads, squad triggers and character creation
// rely on.
class CharacterCombat : public engine::Component
{
public:
    using CombatEvent = engine::Event<CharacterCombat&>;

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

    // Present once constructed.
    CloseAttackPerformer* GetCloseAttackPerformer() const { return _closeAttackPerformer.get(); }

    // Raised in subscription order.
    CombatEvent FoundFirstEnemy;
    CombatEvent LastEnemyExited;
    // (combat, is a full stun, stun time in s)
    engine::Event<CharacterCombat&, bool, float> StunStarted;
    CombatEvent StunEnded;
    // A hit window opened, with the attack it deals.
    engine::Event<CharacterCombat&, const AttackData&> AttackStarted;

private:
    engine::Ref<Characters::Character> _character;
    engine::Ref<WeaponInstrument> _handWeapon;
    bool _initialized = false;
    std::unique_ptr<CloseAttackPerformer> _closeAttackPerformer = std::make_unique<CloseAttackPerformer>();
};

} // namespace Quorvane::Combat
