/*
 * Answers whether ground lies along a ray, casting again when the stored answer may no longer
 * hold. DetectGround compares the ray and the ground's state with what Cast recorded, then either
 * returns the kept result or casts anew. A result that outlives its physics step must first be
 * confirmed by a second cast.
 */
#include "game/characters/Movement/GroundDetector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

namespace
{
std::uint64_t PhysicsSteps(const engine::Engine& engine)
{
    // Without a physics world the step stays 0, so step changes then force no new cast.
    const engine::PhysicsWorld* world = engine.FindModule<engine::PhysicsWorld>();
    return world ? world->StepCount() : 0;
}
} // namespace

bool GroundDetector::DetectGround()
{
    const engine::Vector3 from = GetTransform().Position();
    const bool same = SameAsLastCast(from);
    // Cast at step 10, the floor is reused for the rest of step 10. At step 11 it is cast once
    // more; if the same collider is hit, the result is confirmed and holds from step 12 on until
    // something changes.
    if (same && (_castConfirmed || PhysicsSteps(GetEngine()) == _castStep))
        return _groundDetected;
    // Read before Cast, which overwrites it.
    const engine::Collider* before = _ground.Get();
    Cast(from);
    // Nothing changed but the physics step: the world now shows the ground where its transform says.
    _castConfirmed = same && _groundDetected && _ground.Get() == before;
    return _groundDetected;
}

bool GroundDetector::SameAsLastCast(const engine::Vector3& from) const
{
    // A miss is not reused: in the air each call casts, because ground may come into reach without
    // the ray changing.
    if (!_groundDetected || from != _castFrom || _worldRayDirection != _castDirection || _rayLenght != _castLength ||
        _groundLayer.value != _castLayers)
        return false;
    const engine::Collider* ground = _ground.Get();
    // A collider switched off or made a trigger no longer counts as ground, even if it has not
    // moved.
    if (!ground || !ground->IsActiveAndEnabled() || ground->IsTrigger())
        return false;
    const engine::Transform& transform = ground->GetTransform();
    // Rotation and scale matter too, as they can shift the surface while the position stays put.
    return transform.Position() == _groundPosition && transform.Rotation() == _groundRotation &&
           transform.LossyScale() == _groundScale && ground->GetGameObject().Layer() == _groundObjectLayer;
}

void GroundDetector::Cast(const engine::Vector3& from)
{
    engine::RaycastHit hit;
    _groundDetected = engine::Physics::Raycast(from, _worldRayDirection, hit, _rayLenght, _groundLayer.value,
                                               engine::QueryTriggerInteraction::Ignore);
    _castFrom = from;
    _castDirection = _worldRayDirection;
    _castLength = _rayLenght;
    _castLayers = _groundLayer.value;
    _castStep = PhysicsSteps(GetEngine());
    // After a miss the stored place below stays stale, which is harmless because SameAsLastCast
    // stops at the missing ground first.
    _ground = _groundDetected ? engine::Ref<engine::Collider>(hit.collider) : engine::Ref<engine::Collider>();
    if (const engine::Collider* ground = _ground.Get())
    {
        const engine::Transform& transform = ground->GetTransform();
        _groundPosition = transform.Position();
        _groundRotation = transform.Rotation();
        _groundScale = transform.LossyScale();
        _groundObjectLayer = ground->GetGameObject().Layer();
    }
}

void GroundDetector::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_rayLenght", _rayLenght);
    visitor("_groundLayer", _groundLayer);
    visitor("_worldRayDirection", _worldRayDirection);
}

} // namespace Quorvane::Characters
