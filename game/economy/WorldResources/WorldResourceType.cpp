/*
 * Answers questions about one kind of resource from its designer-set fields. The tier serves as a
 * key into AllGameWorldResources, so the tier data is shared rather than held here, while the
 * outline type chooses between two material references held by the kind. Reflect hands the fields
 * to the visitor by name, with BoundsData visiting its own two.
 */
#include "game/economy/WorldResources/WorldResourceType.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace Quorvane::WorldResources
{

const TierData& WorldResourceType::GetTierData() const
{
    return AllGameWorldResources::GetTierData(_tier);
}

engine::Material* WorldResourceType::GetMaterialOutline(OutlineType outlineType) const
{
    return outlineType == OutlineType::Glowing ? _glowMaterial.Get() : _defaultMaterial.Get();
}

engine::Bounds WorldResourceType::MeshBounds() const
{
    // Half sizes are carried over unchanged: the default extents of 0.5 describe a box 1 unit long
    // on each side.
    engine::Bounds bounds;
    bounds.center = _meshBounds.center;
    bounds.extents = _meshBounds.extents;
    return bounds;
}

void WorldResourceType::BoundsData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("center", center);
    visitor("extents", extents);
}

void WorldResourceType::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_multipleItemsFancyName", _multipleItemsFancyName);
    visitor("_shortNameForSaving", _shortNameForSaving);
    visitor("_resourceTemplate", _resourceTemplate);
    visitor("_maxItemsInStorage", _maxItemsInStorage);
    visitor("_addToStoragePerCheatUse", _addToStoragePerCheatUse);
    visitor("_tier", _tier);
    visitor("_icon", _icon);
    visitor("_defaultMaterial", _defaultMaterial);
    visitor("_glowMaterial", _glowMaterial);
    visitor("_meshBounds", _meshBounds);
}

} // namespace Quorvane::WorldResources
