#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Visuals/VisualMeshData.h"

namespace Quorvane::Characters::Visual
{

// A look renderer is a mesh renderer with a mesh filter beside it on a bone: the part's mesh goes to the
// filter, its material to the renderer.
inline void SetMeshData(engine::MeshRenderer* renderer, const VisualMeshData& data)
{
    if (!renderer)
        return;
    if (auto* filter = renderer->GetComponent<engine::MeshFilter>())
        filter->SetSharedMesh(data.Mesh.Get());
    renderer->SetSharedMaterial(data.Material.Get());
}

} // namespace Quorvane::Characters::Visual
