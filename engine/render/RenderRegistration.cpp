/*
 * Ties the renderer's component and asset types to text names in the ComponentRegistry that the
 * caller passes in. Components go through Register and assets through RegisterAsset, and nothing
 * is kept here between calls.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serialize/ComponentRegistry.h"

namespace engine
{

void RegisterRenderComponents(ComponentRegistry& registry)
{
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    // Meshes, materials, textures and sprites are assets rather than components, so they go in
    // through the separate asset call.
    registry.RegisterAsset<Mesh>("Mesh");
    registry.RegisterAsset<Material>("Material");
    registry.RegisterAsset<Texture2D>("Texture2D");
    registry.RegisterAsset<Sprite>("Sprite");
}

} // namespace engine
