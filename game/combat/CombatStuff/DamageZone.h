#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/Timers/SimpleTimer.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Combat
{
class ICombatTarget;
}

namespace Quorvane::Environment::Projectiles
{

// A pooled patch on the ground (the boss's poison puddle) that hits every combat target within its radius once as
// it starts and then each time its attack interval runs out, for its work time; then it fades and goes back to its
// pool. It hits friend and foe alike, except the targets of the caller's list, read at every tick.
class DamageZone final : public engine::Component,
                         public Quorvane::Pool::IInitializable,
                         public Quorvane::Pool::IResetable,
                         public Quorvane::Pool::IReleaseable<DamageZone>,
                         public Characters::IPositionProvider
{
public:
    // Colliders one area hit considers; those beyond are left out of that hit.
    static constexpr int MaxHitColliders = 32;

    // Once, after creation: the particles stopped and cleared, the timers armed with the designer times.
    void Initialize() override;
    // Does nothing.
    void ResetData() override {}
    Quorvane::Pool::ReleasedEvent<DamageZone>& Released() override { return _releasedEvent; }
    // Deactivates the object and raises Released.
    void Release() override;
    engine::Vector3 Position() const override;

    // Places the zone, scales its visuals by radius ÷ the default radius and makes the first hit. An empty or
    // destroyed list owner ignores nobody. [Units: wu, s]
    void StartDamage(const engine::Vector3& position, float radius, float damageTime,
                     engine::Ref<Combat::ICombatTargetsList> ignoreTargets);

    // One area hit: every combat target with a collider on the Character layer within the radius (at most the
    // first 32 colliders) takes the attack once, damage then bump away from the origin, except those listed
    // (null: nobody is spared). No team filter. [Units: wu]
    static void DetectAndApplyDamage(const engine::Vector3& damageOrigin, const Combat::Weapons::AttackData& attackData,
                                     float damageRadius, Characters::IPositionProvider* bumpSender,
                                     const std::vector<engine::Ref<Combat::ICombatTarget>>* ignoreTargets);

    bool IsDamaging() const { return _isDamaging; }
    // [Units: wu]
    float DamageRadius() const { return _damageRadius; }
    float DefaultDamageRadius() const { return _defaultDamageRadius; }
    // [Units: s]
    float DelayBetweenAttacks() const { return _delayBetweenAttacks; }
    float WorkingTime() const { return _workingTime; }
    float FadeTime() const { return _fadeTime; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnWorkTimerFinished(Helpers::SimpleTimer& timer);
    void OnAttackTimerFinished(Helpers::SimpleTimer& timer);
    void OnFadeTimerFinished(Helpers::SimpleTimer& timer);
    void HitAround(const Combat::Weapons::AttackData& attackData);

    // The radius the visuals cover at scale 1. [Units: wu] [Limit: > 0]
    float _defaultDamageRadius = 1.0f;
    // [Units: s]
    float _delayBetweenAttacks = 0.1f;
    // Replaced by the work time given to StartDamage. [Units: s]
    float _workingTime = 5.0f;
    // Between the end of damaging and the return to the pool. [Units: s]
    float _fadeTime = 1.0f;
    Combat::Weapons::AttackData _attackData;
    Combat::Weapons::AttackData _initialHitAttackData;
    engine::Ref<engine::ParticleSystem> _particles;

    Helpers::SimpleTimer _workTimer{5.0f};
    Helpers::SimpleTimer _fadeTimer{1.0f};
    Helpers::SimpleTimer _attackTimer{0.1f};
    float _damageRadius = 1.0f;
    bool _isDamaging = false;
    // Between StartDamage and the release: the timers run only then.
    bool _isWorking = false;
    engine::Ref<Combat::ICombatTargetsList> _ignoreTargets;
    Quorvane::Pool::ReleasedEvent<DamageZone> _releasedEvent;
};

} // namespace Quorvane::Environment::Projectiles
