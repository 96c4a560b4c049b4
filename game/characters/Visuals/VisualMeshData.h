#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters::Visual
{

// One part of a look: its mesh, its material and the material it shows while hit.
struct VisualMeshData
{
    engine::Ref<engine::Mesh> Mesh;
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Material> HitMaterial; // may be empty: the part keeps its material when hit

    // The hit material while hit, when there is one; else the material.
    engine::Material* GetHitMaterial(bool isHit) const;

    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::Characters::Visual
