/*
 * Moves an orb from a start point to a target along two curves and heals the target when the
 * flight time has run out. ChaseAndHeal fixes the start and the duration and enables the
 * component; Update then places the orb from the elapsed share of that duration and calls Heal at
 * the end. Heal finishes in Release, which disables the orb and reports it through the released
 * event.
 */
#include "game/combat/Combat/HealingOrb.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/combat/Combat/Contracts/IDamageable.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <algorithm>

namespace Quorvane::Combat::Health
{

HealingOrb::HealingOrb() = default;

void HealingOrb::Construct(Quorvane::VFX::IInstancedParticlesPlayer& instancedParticlesPlayer)
{
    _instancedParticlesPlayer.Reset(&instancedParticlesPlayer);
}

void HealingOrb::Initialize()
{
    SetEnabled(false);
}

void HealingOrb::ResetData()
{
    _targetToHeal.Reset();
}

void HealingOrb::ChaseAndHeal(const engine::Vector3& startPosition, IDamageable& targetToHeal)
{
    GetTransform().SetPosition(startPosition);
    _startPosition = startPosition;
    ICombatTarget* owner = targetToHeal.OwnerCombatTarget();
    _targetToHeal.Reset(owner);
    const engine::Vector3 targetPosition = owner ? owner->Position() : startPosition;
    _lastAim = targetPosition + _additionalTargetOffset;
    // Measured to the target's position without the aim offset. With the default speed of 5, 10
    // units take 2 s, while 1 unit would take 0.2 s and is raised to the 0.5 s minimum.
    const float distance = engine::Vec::Distance(startPosition, targetPosition);
    // A speed of 0 or less would make the flight endless (or negative): the shortest flight stands in.
    _moveTime = _moveSpeed > 0.0f ? std::max(_minMoveTime, distance / _moveSpeed) : _minMoveTime;
    _passedTime = 0.0f;
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
    SetEnabled(true);
}

void HealingOrb::Update()
{
    _passedTime += engine::Time::DeltaTime();
    // Only the aim follows the target, the duration stays fixed: a target that runs away makes the
    // orb faster, not later.
    if (const ICombatTarget* target = _targetToHeal.Get())
        _lastAim = target->Position() + _additionalTargetOffset;
    // A flight time of 0 counts as finished at once, which also avoids dividing by zero.
    const float t = _moveTime > 0.0f ? engine::Mathf::Clamp01(_passedTime / _moveTime) : 1.0f;
    // Clamped so that a curve overshooting 0 to 1 cannot carry the orb behind its start or past
    // the aim.
    const float along = engine::Mathf::Clamp01(_moveCurve.Evaluate(t));
    engine::Vector3 position = _startPosition + (_lastAim - _startPosition) * along;
    // The lift comes on top of the straight line: a curve value of 0.5 with _addToY at 2 raises
    // the orb by 1.
    position.y += _yCurve.Evaluate(t) * _addToY;
    GetTransform().SetPosition(position);
    if (_passedTime >= _moveTime)
        Heal();
}

void HealingOrb::Heal()
{
    if (ICombatTarget* target = _targetToHeal.Get())
    {
        // The amount is read on arrival, so a change made during the flight still counts.
        target->Damageable().ApplyHealing(_healHealthAmount);
        if (Quorvane::VFX::IInstancedParticlesPlayer* player = _instancedParticlesPlayer.Get())
            player->PlayParticles(_healParticlesType, _healParticlesLocalPositionData.ToWorldData(target->Transform()));
    }
    Release();
}

void HealingOrb::Release()
{
    // Disabled before the event is raised: a listener that sends the orb off again at once would
    // otherwise have its new flight switched off here.
    SetEnabled(false);
    _released.Raise(*this);
}

void HealingOrb::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_healHealthAmount", _healHealthAmount);
    visitor("_moveSpeed", _moveSpeed);
    visitor("_minMoveTime", _minMoveTime);
    visitor("_addToY", _addToY);
    visitor("_moveCurve", _moveCurve);
    visitor("_yCurve", _yCurve);
    visitor("_additionalTargetOffset", _additionalTargetOffset);
    visitor("_particles", _particles);
    visitor("_healParticlesType", _healParticlesType);
    visitor("_healParticlesLocalPositionData", _healParticlesLocalPositionData);
}

} // namespace Quorvane::Combat::Health
