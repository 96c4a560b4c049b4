/*
 * Places a pose stored relative to a parent in world space, reading the parent's transform anew on
 * each call and keeping no result.
 */
#include "game/core/Helpers/Contracts/LocalTransformData.h"

#include "engine/core/Transform.h"
#include "game/core/Helpers/MathExtensions.h"

namespace Quorvane
{

engine::Vector3 LocalTransformData::ToWorldPosition(const engine::Transform& parent) const
{
    return parent.TransformPoint(Position);
}

engine::Quaternion LocalTransformData::ToWorldRotation(const engine::Transform& parent) const
{
    return Helpers::MathExtensions::LocalToWorldRotation(Rotation, parent);
}

LocalTransformData::WorldData LocalTransformData::ToWorldData(const engine::Transform& parent) const
{
    // A scale of (1, 2, 1) under a parent's (2, 2, 2) becomes (2, 4, 2).
    return WorldData{ToWorldPosition(parent), ToWorldRotation(parent), Scale * parent.LossyScale()};
}

} // namespace Quorvane
