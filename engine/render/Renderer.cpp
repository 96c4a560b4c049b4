/*
 * Holds what renderers have in common: the choice of material, the property block, a cached world
 * box and the registration with the RenderSystem. Enabling puts the renderer on the system's list
 * and disabling takes it off. An own material copy, once made, wins over the shared one until
 * SetSharedMaterial drops it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Destroys the own copy, so a reference from an earlier GetMaterial call must not be used
// afterwards.
void Renderer::SetSharedMaterial(Material* material)
{
    _material.Reset(material);
    _ownMaterial.reset();
}

Material& Renderer::GetMaterial()
{
    if (!_ownMaterial)
    {
        if (const Material* shared = _material.Get())
            _ownMaterial = std::make_unique<Material>(*shared);
        else if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
            _ownMaterial = std::make_unique<Material>(render->DefaultMaterial());
        else
            _ownMaterial = std::make_unique<Material>();
        // A shared material named Wood gives "Wood (Instance)"; with none set the name is "Default
        // (Instance)".
        _ownMaterial->SetName((_material ? _material->Name() : std::string("Default")) + " (Instance)");
    }
    return *_ownMaterial;
}

const Material& Renderer::DrawMaterial(const Material& fallback) const
{
    if (_ownMaterial)
        return *_ownMaterial;
    if (const Material* shared = _material.Get())
        return *shared;
    return fallback;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    _block = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const
{
    out = _block;
}

// The box is a single point here, so culling tests only the position unless a subclass overrides
// this.
Bounds Renderer::WorldBounds() const
{
    return Bounds{GetTransform().Position(), Vector3{0.0f}};
}

// The result refers to the one kept box, which a later call may overwrite.
const Bounds& Renderer::KeptWorldBoundsOf(const Bounds& local) const
{
    const Transform& transform = GetTransform();
    if (_keptAt == 0 || local.center != _keptLocal.center || local.extents != _keptLocal.extents ||
        transform.ChangedSince(_keptAt))
    {
        _keptWorld = WorldBoundsOf(local, transform.LocalToWorldMatrix());
        _keptLocal = local;
        _keptAt = Transform::ChangeCount();
    }
    return _keptWorld;
}

void Renderer::OnEnable()
{
    // An engine may have no RenderSystem; the renderer then simply stays unlisted.
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Register(*this);
}

void Renderer::OnDisable()
{
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Unregister(*this);
}

void Renderer::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_material", _material);
    v("_sortingOrder", _sortingOrder);
}

} // namespace engine
