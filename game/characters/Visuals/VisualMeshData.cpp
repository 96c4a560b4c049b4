#include "game/characters/Visuals/VisualMeshData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters::Visual
{

engine::Material* VisualMeshData::GetHitMaterial(bool isHit) const
{
    // A part without a hit material would otherwise flash with no material at all.
    if (isHit && HitMaterial)
        return HitMaterial.Get();
    return Material.Get();
}

void VisualMeshData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("Mesh", Mesh);
    visitor("Material", Material);
    visitor("HitMaterial", HitMaterial);
}

} // namespace Quorvane::Characters::Visual
