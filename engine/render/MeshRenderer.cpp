/*
 * Connects an object's MeshFilter to the renderer: both methods look the filter up on each call,
 * so a swapped mesh takes effect without notice. An object without a filter or mesh draws nothing
 * and falls back to the base bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

Bounds MeshRenderer::WorldBounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh)
        return Renderer::WorldBounds();
    return KeptWorldBoundsOf(mesh->GetBounds());
}

void MeshRenderer::Submit(RenderContext& context)
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    // A mesh without triangles is skipped too, before a material is chosen.
    if (!mesh || mesh->Triangles().empty())
        return;
    context.AddMesh(*mesh, DrawMaterial(context.System().DefaultMaterial()), Block(),
                    GetTransform().LocalToWorldMatrix(), SortingOrder());
}

} // namespace engine
