/*
 * Builds a ready-to-draw object by pairing a mesh from the RenderSystem with a new GameObject's
 * filter and renderer.
 */
#include "engine/render/Primitives.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

GameObject& CreatePrimitive(Scene& scene, PrimitiveType type, std::string name, Transform* parent)
{
    RenderSystem& render = scene.GetEngine().Module<RenderSystem>();
    Mesh& mesh = render.PrimitiveMesh(type);
    // An empty name falls back to the mesh's own.
    GameObject& go = scene.CreateGameObject(name.empty() ? mesh.Name() : std::move(name), parent);
    // Hands over the render system's mesh by address; none is built here.
    go.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
    go.AddComponent<MeshRenderer>();
    return go;
}

} // namespace engine
