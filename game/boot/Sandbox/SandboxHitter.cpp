/*
 * Damages one target on a timer, gated by the component's enabled flag. StartHitting sets the
 * target and enables updates, Update spends the timer on hits, and StopHitting clears both, called
 * from outside or by Update once the target is dead or gone.
 */
#include "game/boot/Sandbox/SandboxHitter.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/AttackData.h"

#include <string>

namespace Quorvane::Boot
{

void SandboxHitter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_damage", _damage);
    visitor("_interval", _interval);
    visitor("_sideDistance", _sideDistance);
}

void SandboxHitter::Awake()
{
    if (_interval <= 0.0f || _damage < 0)
    {
        const std::string message = "SandboxHitter '" + GetGameObject().Name() + "' needs " +
                                    (_interval <= 0.0f ? "an _interval above 0" : "a _damage of 0 or more");
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    // A target handed over before Awake keeps the hitter running.
    if (!_target)
        SetEnabled(false);
}

void SandboxHitter::StartHitting(Characters::Character& target)
{
    _target.Reset(&target);
    // A full interval on the timer makes the next Update hit at once.
    _sinceLastHit = _interval;
    SetEnabled(true);
}

void SandboxHitter::StopHitting()
{
    _target.Reset(nullptr);
    SetEnabled(false);
}

void SandboxHitter::Update()
{
    Characters::Character* target = _target.Get();
    if (!target || !target->Health().IsAlive())
    {
        StopHitting();
        return;
    }
    // Frame times add up in floats: thirty frames of 1/60 s fall a hair short of 0.5 s.
    if (_sinceLastHit + 0.0001f >= _interval)
    {
        // Subtracting keeps the remainder: with an interval of 0.5 s, a timer at 1.2 drops to 0.7
        // and hits again next frame, one hit per frame until it has caught up.
        _sinceLastHit -= _interval;
        // The character's left is its local -x.
        const engine::Vector3 origin = target->TransformPoint(engine::Vector3{-_sideDistance, 0.0f, 0.0f});
        target->Health().ApplyDamage(_damage, origin, Combat::Weapons::AttackData::Default());
    }
    _sinceLastHit += engine::Time::DeltaTime();
    // The blow may have killed the target, so the hitter stops in this same frame.
    if (!target->Health().IsAlive())
        StopHitting();
}

} // namespace Quorvane::Boot
