/*
 * Connects a scene object's health, tilt and enable state to the events that detectors listen to.
 * Initialize prepares the bender and the health and subscribes to death; OnDied then deactivates
 * the object, and the OnDisable that follows announces the departure.
 */
#include "game/combat/Combat/DefaultCombatTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/SceneChanger/GlobalGameData.h"

namespace Quorvane::Combat
{

float DefaultCombatTarget::Radius() const
{
    const engine::CapsuleCollider* body = _bodyCollider.Get();
    // A capsule of radius 0.5 on an object scaled by 2 on x gives 1.0; the y and z scales have no
    // influence.
    return body ? body->Radius() * GetTransform().LocalScale().x : 0.0f;
}

void DefaultCombatTarget::EnableLogic()
{
    _logicBecameEnabled.Invoke(*this);
}

void DefaultCombatTarget::DisableLogic()
{
    _logicBecameDisabled.InvokeSafe(*this);
}

void DefaultCombatTarget::Initialize()
{
    if (_initialized)
        return;
    // Set before the work, so a further call returns early and OnDied is never subscribed twice.
    _initialized = true;
    _bumpBender.Initialize();
    _health.Initialize(*this);
    _health.Died().Subscribe(this, &DefaultCombatTarget::OnDied);
}

engine::Vector3 DefaultCombatTarget::Position() const
{
    return GetTransform().Position();
}

void DefaultCombatTarget::Bump(const engine::Vector3& bumpPositionSender, const engine::Vector3& bumpVelocity,
                               Characters::IPositionProvider*)
{
    _bumpBender.StartBump(bumpPositionSender, bumpVelocity);
}

void DefaultCombatTarget::Update()
{
    _bumpBender.UpdateBump(engine::Time::DeltaTime());
}

void DefaultCombatTarget::OnEnable()
{
    EnableLogic();
}

void DefaultCombatTarget::OnDisable()
{
    // While a scene unloads no departure is announced, so listeners are not called during the
    // teardown.
    if (!Core::GlobalGameData::IsUnloadingScene())
        DisableLogic();
}

void DefaultCombatTarget::OnDestroy()
{
    _health.Died().UnsubscribeAll(this);
}

void DefaultCombatTarget::OnDied(Health::IDamageable&)
{
    // Calls no DisableLogic itself: the deactivation reaches it through OnDisable, so the event is
    // raised from one place.
    GetGameObject().SetActive(false);
}

void DefaultCombatTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_team", _team);
    visitor("_health", _health);
    visitor("_bumpBender", _bumpBender);
    visitor("_bodyCollider", _bodyCollider);
    visitor("_combatAttackers", _combatAttackers);
}

} // namespace Quorvane::Combat
