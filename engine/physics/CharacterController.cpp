#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr int MaxSlides = 4;
} // namespace

void CharacterController::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height)
{
    _height = height;
    ShapeChanged();
}

void CharacterController::Reflect(FieldVisitor& visitor)
{
    Collider::Reflect(visitor);
    visitor("_radius", _radius);
    visitor("_height", _height);
    visitor("_slopeLimit", _slopeLimit);
    visitor("_stepOffset", _stepOffset);
    visitor("_skinWidth", _skinWidth);
    visitor("_minMoveDistance", _minMoveDistance);
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& scale) const
{
    const float radius = std::max(std::abs(_radius) * std::max(scale.x, scale.z), 1e-3f);
    const float height = std::abs(_height) * scale.y;
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

Vector3 CharacterController::WorldCenter() const
{
    const Transform& transform = GetTransform();
    return transform.Position() + transform.LossyScale() * _center;
}

float CharacterController::ScaledRadius() const
{
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    return std::max(std::abs(_radius) * std::max(scale.x, scale.z), 1e-3f);
}

float CharacterController::ScaledHalfHeight() const
{
    const float height = std::abs(_height) * std::abs(GetTransform().LossyScale().y);
    return std::max(height * 0.5f, ScaledRadius());
}

bool CharacterController::Walkable(const Vector3& normal) const
{
    return normal.y >= std::cos(_slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

int CharacterController::Move(const Vector3& motion)
{
    if (!IsActiveAndEnabled() || !_world || !_shape)
    {
        Log::Warning("CharacterController.Move called on inactive controller", this);
        return CollisionFlags::None;
    }
    if (Vec::Magnitude(motion) < _minMoveDistance)
        return _collisionFlags;

    const Vector3 start = WorldCenter();
    Vector3 position = start;

    // Out of whatever moved into the capsule since the last move (a door, a spawned prop).
    const QueryFilter filter{static_cast<int>(_world->Settings().collisionMatrix[static_cast<std::size_t>(_layer)]),
                             false, &GetTransform()};
    _object->setWorldTransform(bullet::ToBt(position, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
    Vector3 push;
    if (_world->Queries().ComputePushOut(*_object, filter, push))
        position += push;

    const Vector3 horizontal{motion.x, 0.0f, motion.z};
    const bool stepping = _isGrounded && motion.y <= 0.0f && Vec::SqrMagnitude(horizontal) > 1e-12f;
    int flags = CollisionFlags::None;
    RaycastHit ground;
    Vector3 moved = position;
    RunPasses(moved, motion, stepping ? _stepOffset : 0.0f, flags, ground);

    // Stepping lifts the capsule over low ledges. It must not land on anything higher than the step offset
    // above the feet (an edge caught by the rounded bottom), nor carry the capsule up a slope too steep to
    // walk; landing on a steep contact is fine over walkable ground (the edge of a low step).
    if (stepping && (flags & CollisionFlags::Below))
    {
        const float feet = position.y - ScaledHalfHeight();
        bool undo = ground.point.y > feet + _stepOffset + 1e-3f;
        if (!undo && !Walkable(ground.normal) && moved.y > position.y + 1e-3f)
        {
            const float footOffset = ScaledHalfHeight() - ScaledRadius();
            RaycastHit below;
            undo = !(_world->Queries().Raycast(moved - Up * footOffset, -Up, ScaledRadius() + _skinWidth + _stepOffset,
                                               filter, below) &&
                     Walkable(below.normal));
        }
        if (undo)
        {
            flags = CollisionFlags::None;
            moved = position;
            RunPasses(moved, motion, 0.0f, flags, ground);
        }
    }

    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (moved - start));
    const float dt = Time::DeltaTime();
    _velocity = dt > 0.0f ? (moved - start) / dt : Vector3{0.0f};
    _collisionFlags = flags;
    _isGrounded = (flags & CollisionFlags::Below) != 0;
    _world->PlaceNow(*this);
    return flags;
}

void CharacterController::RunPasses(Vector3& position, const Vector3& motion, float stepUp, int& flags,
                                    RaycastHit& ground)
{
    PhysicsQueries& queries = _world->Queries();
    const auto& shape = static_cast<const btConvexShape&>(*_shape);
    const QueryFilter filter{static_cast<int>(_world->Settings().collisionMatrix[static_cast<std::size_t>(_layer)]),
                             false, &GetTransform()};
    // Sweeps reach one skin width further than the move, and stop one skin width short of what they hit.
    auto sweep = [&](const Vector3& from, const Vector3& direction, float distance, RaycastHit& hit)
    { return queries.SweepBlocking(shape, from, from + direction * (distance + _skinWidth), filter, hit); };

    // Up: the rise of the motion plus the step.
    const float rise = std::max(motion.y, 0.0f) + stepUp;
    float risen = rise;
    if (rise > 0.0f)
    {
        RaycastHit hit;
        if (sweep(position, Up, rise, hit))
        {
            risen = std::clamp(hit.distance - _skinWidth, 0.0f, rise);
            if (motion.y > 0.0f && risen < rise)
                flags |= CollisionFlags::Above;
        }
        position += Up * risen;
    }
    const float stepRisen = std::max(risen - std::max(motion.y, 0.0f), 0.0f);

    // Sideways: collide and slide. What the capsule touches higher than the step offset above its feet is a
    // wall, whatever its normal: the rounded bottom would otherwise ride up any edge as if it were a slope.
    const float climbLimit = position.y - risen - ScaledHalfHeight() + _stepOffset + 1e-3f;
    const Vector3 horizontal{motion.x, 0.0f, motion.z};
    Vector3 remaining = horizontal;
    for (int i = 0; i < MaxSlides; ++i)
    {
        const float distance = Vec::Magnitude(remaining);
        if (distance < 1e-6f)
            break;
        const Vector3 direction = remaining / distance;
        RaycastHit hit;
        if (!sweep(position, direction, distance, hit))
        {
            position += remaining;
            break;
        }
        const float travel = std::clamp(hit.distance - _skinWidth, 0.0f, distance);
        position += direction * travel;
        flags |= CollisionFlags::Sides;
        Vector3 left = direction * (distance - travel);
        if (Walkable(hit.normal) && hit.point.y <= climbLimit)
            left -= hit.normal * Vec::Dot(left, hit.normal); // up along a walkable slope
        else
        {
            Vector3 across{hit.normal.x, 0.0f, hit.normal.z};
            across = Vec::SqrMagnitude(across) > 1e-12f ? Vec::Normalized(across) : hit.normal;
            left -= across * Vec::Dot(left, across); // along a wall, level
        }
        if (Vec::Dot(left, horizontal) <= 0.0f)
            break;
        remaining = left;
    }

    // Down: the fall of the motion plus the step back down, which also keeps the capsule on slopes going down.
    if (motion.y > 0.0f && stepRisen <= 0.0f)
        return;
    const float drop = std::max(-motion.y, 0.0f) + stepRisen;
    RaycastHit hit;
    if (sweep(position, -Up, drop, hit))
    {
        position -= Up * std::clamp(hit.distance - _skinWidth, 0.0f, drop);
        if (hit.normal.y > 1e-3f)
        {
            flags |= CollisionFlags::Below;
            ground = hit;
        }
    }
    else
        position -= Up * drop;
}

} // namespace engine
