/*
 * Shared pose helpers for the stackers: the base pose a layout starts from and the conversion of
 * layout poses to world space. All read one origin node and accept its absence.
 */
#include "game/economy/WorldResources/ItemStacker.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldResources
{

engine::Vector3 ItemStacker::ToWorldPosition(const engine::Vector3& localPosition) const
{
    const engine::Transform* origin = _origin.Get();
    return origin ? origin->TransformPoint(localPosition) : localPosition;
}

engine::Quaternion ItemStacker::ToWorldRotation(const engine::Quaternion& localRotation) const
{
    const engine::Transform* origin = _origin.Get();
    // Order matters in this product: the local turn applies first, then the origin's.
    return origin ? origin->Rotation() * localRotation : localRotation;
}

ItemPose ItemStacker::OriginItemPose() const
{
    const engine::Transform* origin = _origin.Get();
    if (!origin)
        return {};
    return ItemPose{origin->LocalPosition(), origin->LocalRotation()};
}

void ItemStacker::Reflect(engine::FieldVisitor& visitor)
{
    engine::Serializable::Reflect(visitor);
    visitor("_origin", _origin);
}

} // namespace Quorvane::WorldResources
