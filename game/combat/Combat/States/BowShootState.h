#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/States/CombatBaseState.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
}

namespace Quorvane::Combat
{
class CharacterBowCombat;
}

namespace Quorvane::Combat::States
{

// Releasing the arrow: on entering, an arrow flies straight along the character's facing, tilted down, from a
// point ahead of its chest; the state then waits a moment and returns to idle.
class BowShootState final : public CombatBaseState
{
public:
    void Construct(Environment::Projectiles::ICombatStuffCreator& combatStuffCreator, CharacterBowCombat& bowCombat);
    void UpdateState(CharacterCombat& combat, float deltaTime) override;
    void OnAnimationEnded(CharacterCombat&, int) override {}
    // Launches the held bow's projectile kind (an arrow without a bow) and keeps it off the shooter's own
    // health and, unless told otherwise, off the shooter's team. The lock target is not used: the turning during
    // the charge is what aims.
    void PerformShoot(Characters::Character& sender);

    void Reflect(engine::FieldVisitor& visitor);

protected:
    void OnInitialized(CharacterCombat&) override {}
    void OnStateEntered(CharacterCombat& combat) override;
    void OnStateExited(CharacterCombat& combat) override;

private:
    bool _ignoreTeammates = true;
    // Launch point relative to the character's position. [Units: wu]
    engine::Vector3 _startOffset{0.0f, 1.5f, 0.0f};
    // The launch point is pushed this far ahead. [Units: wu]
    float _distanceOffsetFromStart = 1.0f;
    // Downward tilt of the flight direction (the y of the direction before it is normalised).
    float _yDirectionValue = 0.3f;
    // Time in the state after the release. [Units: s]
    float _afterAnimationDelay = 0.5f;
    float _delayPassedTime = 0.0f;
    engine::Ref<Environment::Projectiles::ICombatStuffCreator> _combatStuffCreator;
    engine::Ref<CharacterBowCombat> _bowCombat;
};

} // namespace Quorvane::Combat::States
