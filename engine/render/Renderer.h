#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"

#include <cstdint>
#include <memory>

namespace engine
{

class RenderContext;

// Something drawn in the world: mesh, sprite, particle, line and trail renderers. Enabled and active
// renderers are known to the renderer; the others cost nothing.
class Renderer : public Component
{
public:
    Renderer();
    ~Renderer() override;

    // The material as shared with every other user; null means the renderer's default.
    Material* SharedMaterial() const { return _material.Get(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use; changing it changes only this renderer.
    Material& GetMaterial();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    // Copies the block's properties; they override the material's for this renderer only.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return !_block.Empty(); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // World-space bounds used to skip what no camera sees; renderers of dynamic geometry are never skipped.
    virtual Bounds WorldBounds() const;
    virtual bool CullsByBounds() const { return true; }
    // Whether some camera's view held it at the last frame's culling (also without a window): a renderer counts
    // as visible until a frame finds it in no camera. A change is told to the object's components
    // (Component::OnVisibilityChanged). A disabled renderer keeps the state it had.
    bool IsVisible() const { return _visible; }
    // Adds what this renderer draws for one camera.
    virtual void Submit(RenderContext& context) = 0;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The material to draw with: the own copy, the shared one, or the renderer's default.
    const Material& DrawMaterial(const Material& fallback) const;
    const MaterialProperties* Block() const { return _block.Empty() ? nullptr : &_block; }
    // The world box around a local box under this renderer's transform, kept from one call to the next while
    // neither the local box nor the transform nor one above it changes: most of a scene stands still, and every
    // frame's culling asks each renderer for its box.
    const Bounds& KeptWorldBoundsOf(const Bounds& local) const;

private:
    friend class RenderSystem;
    Ref<Material> _material;
    int _sortingOrder = 0;
    std::unique_ptr<Material> _ownMaterial;
    MaterialPropertyBlock _block;
    int _registryIndex = -1;
    bool _visible = true;
    std::uint64_t _seenBy = 0; // bit i: the renderer's i-th camera saw it this frame
    // The kept world box, the local box it came from and the count of transform changes when it was worked out
    // (0: never).
    mutable Bounds _keptLocal;
    mutable Bounds _keptWorld;
    mutable std::uint64_t _keptAt = 0;
};

} // namespace engine
