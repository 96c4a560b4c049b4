#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
}

namespace Quorvane::Environment::Catapults
{

// A scene prop that swings its arm and hurls a fireball from its shoot point to the target point's current
// position, whatever stands there. Launches may overlap, each starting the arm again. In a scene without the
// combat-stuff creator the arm still swings and each launch warns, naming the catapult.
class Catapult final : public engine::Component
{
public:
    void Launch();
    bool HasCombatStuffCreator() const { return static_cast<bool>(_combatStuffCreator); }
    const Helpers::UberTransformLocalAnimation& ShootAnimation() const { return _shootAnimation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A missing target or shoot point is a configuration error naming the catapult.
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _hitTarget;
    engine::Ref<engine::Transform> _shootOrigin;
    Helpers::UberTransformLocalAnimation _shootAnimation;
    engine::Ref<Projectiles::ICombatStuffCreator> _combatStuffCreator;
    bool _animationStarted = false;
};

} // namespace Quorvane::Environment::Catapults
