/*
 * Swings the arm and, through the level's combat stuff creator, throws a fireball at each launch.
 * Start checks the two points and fetches the creator if the level has one; Launch relies on both
 * and switches on the animation step in Update. A launch that comes before Start finds no creator,
 * so it only swings and warns.
 */
#include "game/combat/CombatStuff/Catapult.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"

namespace Quorvane::Environment::Catapults
{

void Catapult::Start()
{
    if (!_hitTarget)
        Helpers::ThrowMisconfigured(*this, "Catapult", "has no _hitTarget");
    if (!_shootOrigin)
        Helpers::ThrowMisconfigured(*this, "Catapult", "has no _shootOrigin");
    // Asked first, so that a scene without combat gets the catapult's own warning at launch, not the locator's
    // error here.
    if (Core::LevelServices::HasService<Projectiles::ICombatStuffCreator>())
        _combatStuffCreator.Reset(Core::LevelServices::GetService<Projectiles::ICombatStuffCreator>());
    // Nothing waits for the swing to end: the fireball leaves in the same call that starts the
    // arm.
    _shootAnimation.SetOnAnimationEndedAction([](Helpers::UberTransformLocalAnimation&) {});
}

void Catapult::Launch()
{
    _shootAnimation.StartAnimation();
    _animationStarted = true;
    Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get();
    // The two points are tested again although Start demands them, because a Ref can lose its
    // object between launches.
    if (!creator || !_shootOrigin || !_hitTarget)
    {
        engine::Log::Warning("Catapult '" + GetGameObject().Name() +
                                 "' has no combat stuff creator in its scene: the arm swings, no fireball flies",
                             this);
        return;
    }
    // A kind without a pool was logged by the creator; the arm only swings.
    creator->LaunchProjectile(Projectiles::ProjectileType::Fireball, _shootOrigin->Position(), engine::Quat::Identity,
                              _hitTarget->Position(), engine::Quat::Identity, engine::Vec3::One, nullptr);
}

void Catapult::Update()
{
    // The flag is never lowered again, so after the first launch the animation is stepped every
    // frame and decides itself when it is done.
    if (_animationStarted)
        _shootAnimation.Update(engine::Time::DeltaTime());
}

void Catapult::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_hitTarget", _hitTarget);
    visitor("_shootOrigin", _shootOrigin);
    visitor("_shootAnimation", _shootAnimation);
}

} // namespace Quorvane::Environment::Catapults
