#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Serializable.h"
#include "game/economy/WorldResources/Contracts/ItemPose.h"

#include <vector>

namespace Quorvane::WorldResources
{

class WorldResource;
class WorldResourceType;

// Lays a holder's items out, configured in the editor inside its owner. Poses are local: the origin node's local
// position and rotation are the stack's base.
class ItemStacker : public engine::Serializable
{
public:
    using ResourcesList = std::vector<engine::Ref<WorldResource>>;

    // The items piled together with `item`, bottom first; null when the stacker has no pile holding it.
    virtual const ResourcesList* GetStackedItemsWith(const WorldResource& item) = 0;
    virtual void Initialize() = 0;
    // Takes the item in and returns its place.
    virtual ItemPose AddItem(WorldResource& item) = 0;
    virtual ItemPose GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const = 0;
    // The pile whose list is `list` now ends at `item` (none: it is empty) and forgets every item above it.
    virtual void SetNewLastStoredResource(WorldResource* item, const ResourcesList* list) = 0;

    engine::Transform* Origin() const { return _origin.Get(); }
    void SetOrigin(engine::Transform* origin) { _origin.Reset(origin); }
    // The origin node's transform of the point (the point itself without an origin).
    engine::Vector3 ToWorldPosition(const engine::Vector3& localPosition) const;
    // The origin's world rotation combined with the local one.
    engine::Quaternion ToWorldRotation(const engine::Quaternion& localRotation) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The origin's local pose, identity without an origin.
    ItemPose OriginItemPose() const;

private:
    engine::Ref<engine::Transform> _origin;
};

} // namespace Quorvane::WorldResources
