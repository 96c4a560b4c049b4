#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"

#include <span>

namespace Quorvane::Combat::EnemySearchers
{
class AdditionalEnemySearcher;
}

namespace Quorvane::Combat
{

class CharacterCombat;
class CombatBaseState;

// Add-on fighting on a character beside its melee combat (the bow): its own states, per-frame work and, when it
// has one, its own enemy search. An add-on whose services are missing is left out for the character's life.
class AdditionalCombatBehavior : public engine::Component
{
public:
    virtual bool HasAllServicesForWork() const = 0;
    // Registered as attack states of the base combat.
    virtual std::span<CombatBaseState* const> AllCombatStates() const = 0;
    // Null for an add-on without a search of its own.
    virtual EnemySearchers::AdditionalEnemySearcher* CustomEnemySearcher() = 0;
    virtual void Initialize() = 0;
    // While the base combat is not stunned. [Units: s]
    virtual void CustomUpdate(float deltaTime) = 0;

    // Keeps the base combat.
    void Construct(CharacterCombat& meleeCombat);
    // False during an attack of the base combat; else TryStartAttack.
    bool TryStartCustomAttack(ICombatTarget& bestTarget);
    CharacterCombat* BaseMeleeCombat() const { return _baseMeleeCombat.Get(); }

protected:
    virtual bool TryStartAttack(ICombatTarget& bestTarget) = 0;

private:
    engine::Ref<CharacterCombat> _baseMeleeCombat;
};

} // namespace Quorvane::Combat
