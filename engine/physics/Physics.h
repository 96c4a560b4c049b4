/*
 * Declares the static front for physics queries and gravity. Rays and sphere casts leave out layer
 * 2 by default, while the overlap tests start from every layer; a caller that passes its own
 * layerMask replaces that choice entirely. Results go into a RaycastHit or a span that the caller
 * supplies, and the int functions return a count, so only that many leading entries hold results.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <span>

namespace engine
{

class Collider;

// Queries against the current engine's physics world. Buffers belong to the caller; nothing allocates.
class Physics
{
public:
    // -1 has all 32 bits set, so no layer is filtered out.
    static constexpr int AllLayers = -1;
    // Bit n of a mask stands for layer n. This is bit 2, so the value is 4, and the default below
    // is every bit but that one (0xFFFFFFFB).
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Rays skip the "Ignore Raycast" layer unless asked.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // UseGlobal leaves the choice to PhysicsWorld::QueriesHitTriggers, which then returns the
    // settings' queriesHitTriggers.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, one per collider, nearest first; returns how many were written.
    static int RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits,
                          float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> hits,
                             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                             int layerMask = AllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Takes half sizes: a box 2 units wide on each axis is passed as (1, 1, 1). The default
    // orientation has w first and means no rotation.
    static int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                          const Quaternion& orientation = Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace engine
