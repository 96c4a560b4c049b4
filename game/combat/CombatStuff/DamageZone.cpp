/*
 * Damages the characters inside a sphere, once at the start and then at intervals, until its work
 * time is over and its particles have faded. StartDamage sets up a run, Update drives the work and
 * attack timers and afterwards the fade timer, and their handlers lead to Release. Hits go through
 * DetectAndApplyDamage, which takes all it needs as arguments and shares its two buffers between
 * callers.
 */
#include "game/combat/CombatStuff/DamageZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/core/Helpers/Layers.h"

#include <algorithm>
#include <array>

namespace Quorvane::Environment::Projectiles
{

namespace
{
// Shared by every zone and by the boss's blast, and reset at the start of every hit; nothing outlives one hit.
std::array<engine::Collider*, DamageZone::MaxHitColliders> _cachedHitColliders;
// The ignored targets first, then each target hit, so that a target of several colliders is hit once.
std::vector<Combat::ICombatTarget*> _damagedTargets;
} // namespace

// The handlers subscribed here stay on through every reuse of the zone; StartDamage only sets the
// timers again.
void DamageZone::Initialize()
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _workTimer.SetTimeLeft(_workingTime);
    _attackTimer.SetTimeLeft(_delayBetweenAttacks);
    _fadeTimer.SetTimeLeft(_fadeTime);
    _workTimer.Finished.Subscribe(this, &DamageZone::OnWorkTimerFinished);
    _attackTimer.Finished.Subscribe(this, &DamageZone::OnAttackTimerFinished);
    _fadeTimer.Finished.Subscribe(this, &DamageZone::OnFadeTimerFinished);
    // Room for a full buffer of hit targets plus as many ignored ones, so that hits seldom
    // allocate. A longer ignore list just makes the vector grow.
    _damagedTargets.reserve(2 * MaxHitColliders);
}

void DamageZone::OnDestroy()
{
    _workTimer.Finished.UnsubscribeAll(this);
    _attackTimer.Finished.UnsubscribeAll(this);
    _fadeTimer.Finished.UnsubscribeAll(this);
}

void DamageZone::Release()
{
    _isWorking = false;
    _isDamaging = false;
    GetGameObject().SetActive(false);
    // Raised last: a listener may start the zone again at once, and clearing the flags after that
    // would stop the new run.
    _releasedEvent.Raise(*this);
}

engine::Vector3 DamageZone::Position() const
{
    return GetTransform().Position();
}

void DamageZone::StartDamage(const engine::Vector3& position, float radius, float damageTime,
                             engine::Ref<Combat::ICombatTargetsList> ignoreTargets)
{
    GetTransform().SetPosition(position);
    _damageRadius = radius;
    _ignoreTargets = std::move(ignoreTargets);
    // Scales the object to match the requested radius: with a default of 3, a radius of 6 gives
    // scale 2. The hit test uses the unscaled _damageRadius, so the scale does not count twice.
    GetTransform().SetLocalScale(engine::Vector3{radius / _defaultDamageRadius});
    _workingTime = damageTime;

    GetGameObject().SetActive(true);
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
    _isDamaging = true;
    _isWorking = true;

    // All three are set anew because a reused zone still holds the times of its last run.
    _workTimer.SetTimeLeft(_workingTime);
    _attackTimer.SetTimeLeft(_delayBetweenAttacks);
    _fadeTimer.SetTimeLeft(_fadeTime);
    HitAround(_initialHitAttackData);
}

void DamageZone::Update()
{
    if (!_isWorking)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // The branch is chosen before the timers run, so the fade starts counting in the frame after
    // the work ends.
    if (_isDamaging)
    {
        // The attack timer runs in the frame the work ends too.
        _workTimer.Update(deltaTime);
        _attackTimer.Update(deltaTime);
    }
    else
        _fadeTimer.Update(deltaTime);
}

void DamageZone::OnWorkTimerFinished(Helpers::SimpleTimer&)
{
    _isDamaging = false;
    // What is alive plays out during the fade.
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

// With a delay of 1 s and frames of 0.3 s, ticks fall at 1.2 s and 2.4 s, not at 1 s and 2 s. A
// work time of 2.5 s thus gives three hits, the initial one included.
void DamageZone::OnAttackTimerFinished(Helpers::SimpleTimer& timer)
{
    // From the full interval again: time left over in this frame is dropped, so at most one tick a frame.
    timer.SetTimeLeft(_delayBetweenAttacks);
    HitAround(_attackData);
}

void DamageZone::OnFadeTimerFinished(Helpers::SimpleTimer&)
{
    Release();
}

void DamageZone::HitAround(const Combat::Weapons::AttackData& attackData)
{
    const Combat::ICombatTargetsList* list = _ignoreTargets.Get();
    DetectAndApplyDamage(Position(), attackData, _damageRadius, this, list ? &list->CombatTargets() : nullptr);
}

void DamageZone::DetectAndApplyDamage(const engine::Vector3& damageOrigin,
                                      const Combat::Weapons::AttackData& attackData, float damageRadius,
                                      Characters::IPositionProvider* bumpSender,
                                      const std::vector<engine::Ref<Combat::ICombatTarget>>* ignoreTargets)
{
    _damagedTargets.clear();
    if (ignoreTargets)
        for (const engine::Ref<Combat::ICombatTarget>& ignored : *ignoreTargets)
            if (Combat::ICombatTarget* target = ignored.Get())
                _damagedTargets.push_back(target);

    // The fixed buffer limits the result: colliders beyond MaxHitColliders are left out of this
    // hit.
    const int count =
        engine::Physics::OverlapSphere(damageOrigin, damageRadius, _cachedHitColliders, Helpers::Layers::Character());
    for (int i = 0; i < count; ++i)
    {
        engine::Collider* collider = _cachedHitColliders[static_cast<std::size_t>(i)];
        auto* target = collider ? collider->GetGameObject().GetComponent<Combat::ICombatTarget>() : nullptr;
        // One search covers both cases: ignored targets are in the list from the start, and a
        // target with two colliders is found there when its second one comes up.
        if (!target || std::find(_damagedTargets.begin(), _damagedTargets.end(), target) != _damagedTargets.end())
            continue;
        Combat::CloseAttackPerformer::ApplyAttack(*target, attackData, damageOrigin, bumpSender);
        _damagedTargets.push_back(target);
    }
}

void DamageZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_defaultDamageRadius", _defaultDamageRadius);
    visitor("_delayBetweenAttacks", _delayBetweenAttacks);
    // StartDamage overwrites this with the caller's time, so the stored value only serves
    // Initialize.
    visitor("_workingTime", _workingTime);
    visitor("_fadeTime", _fadeTime);
    visitor("_attackData", _attackData);
    visitor("_initialHitAttackData", _initialHitAttackData);
    visitor("_particles", _particles);
}

} // namespace Quorvane::Environment::Projectiles
