/*
 * Releases the bow: entering the state plays the release animation and launches the arrow at once,
 * then UpdateState waits out a delay and returns to idle. PerformShoot derives the launch point
 * and both rotations from the shooter's position and facing, takes the projectile kind from the
 * equipped bow and tells the arrow whom to ignore. Construct must have supplied the creator;
 * without it the state still animates and times out, but no arrow flies.
 */
#include "game/combat/Combat/States/BowShootState.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowWeaponInstrument.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Combat::States
{

using engine::Vec;
using engine::Vector3;
using Environment::Projectiles::ProjectileType;

void BowShootState::Construct(Environment::Projectiles::ICombatStuffCreator& combatStuffCreator,
                              CharacterBowCombat& bowCombat)
{
    _combatStuffCreator.Reset(&combatStuffCreator);
    _bowCombat.Reset(&bowCombat);
}

void BowShootState::OnStateEntered(CharacterCombat& combat)
{
    static const int bowAttackRelease = Helpers::AnimationsCharacter::GetHash("Bow_Attack_Release");
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(bowAttackRelease);
    _delayPassedTime = 0.0f;
    if (Characters::Character* character = combat.Character())
        PerformShoot(*character);
}

void BowShootState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _delayPassedTime += deltaTime;
    if (_delayPassedTime > _afterAnimationDelay)
        combat.SetState(combat.IdleState());
}

void BowShootState::OnStateExited(CharacterCombat& combat)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCombatAnimation(Helpers::AnimationsCharacter::Idle);
}

void BowShootState::PerformShoot(Characters::Character& sender)
{
    Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get();
    if (!creator)
        return;
    const Vector3 position = sender.Position();
    const Vector3 start = position + _startOffset;
    // The aim lies 10 units ahead of the character's position, not of the offset start, so a start
    // shifted to the side still converges on the line he faces.
    const Vector3 aim = position + sender.Forward() * 10.0f;
    const Vector3 toAim = Vec::Normalized(aim - start);
    // Only the horizontal part of the aim direction is kept; the slope comes from
    // _yDirectionValue. With no start offset, facing +z and a value of 0.5, (0, -0.5, 1)
    // normalizes to about (0, -0.45, 0.89), a descent of roughly 27 degrees.
    const Vector3 flight = Vec::Normalized(Vector3{toAim.x, -_yDirectionValue, toAim.z});
    // Flattened and normalized again, so the offset moves the launch point forward by its full
    // length without changing its height.
    const Vector3 flat = Vec::Normalized(Vector3{flight.x, 0.0f, flight.z});
    const Vector3 launchPoint = start + flat * _distanceOffsetFromStart;
    // Leaves tilted up by the angle it lands tilted down.
    const engine::Quaternion startRotation = engine::Quat::LookRotation(Vector3{flight.x, -flight.y, flight.z});
    const engine::Quaternion targetRotation = engine::Quat::LookRotation(flight);

    // Stays the default arrow unless a bow with data is found.
    ProjectileType kind = ProjectileType::ArrowDefault;
    CharacterBowCombat* bowCombat = _bowCombat.Get();
    Weapons::BowWeaponInstrument* bow = nullptr;
    if (bowCombat && bowCombat->TryGetBow(bow) && bow->BowData())
        kind = bow->BowData()->ProjectileType();

    Environment::Projectiles::IProjectile* projectile =
        creator->LaunchProjectile(kind, launchPoint, startRotation, aim, targetRotation, nullptr);
    // A kind without a pool was logged by the creator; the shot is simply lost.
    if (!projectile)
        return;
    // The ignore rules belong to the launched projectile, so they can only be added after the
    // launch. The shooter himself is exempt in any case, his team only when _ignoreTeammates is
    // set and he has one.
    projectile->AddIgnoreTarget(sender.Health());
    if (_ignoreTeammates)
        if (CombatTeam* team = sender.Team())
            projectile->AddIgnoreTeam(*team);
}

void BowShootState::Reflect(engine::FieldVisitor& visitor)
{
    // Only the tuning values are serialized; the creator and the bow combat come through
    // Construct.
    visitor("_ignoreTeammates", _ignoreTeammates);
    visitor("_startOffset", _startOffset);
    visitor("_distanceOffsetFromStart", _distanceOffsetFromStart);
    visitor("_yDirectionValue", _yDirectionValue);
    visitor("_afterAnimationDelay", _afterAnimationDelay);
}

} // namespace Quorvane::Combat::States
