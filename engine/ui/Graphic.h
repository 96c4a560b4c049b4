#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/UiGeometry.h"

namespace engine
{

class Canvas;
class RectTransform;
class Texture;

// Something a canvas draws in a UI element's rectangle (images, raw images, text). Its own colour is the
// designer's; selectables and toggles tint it through a separate renderer colour, as a canvas renderer would.
class Graphic : public Component
{
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Multiplies the colour when drawn (selectable tints, toggle check marks).
    const Color& RendererColor() const { return _rendererColor; }
    void SetRendererColor(const Color& color) { _rendererColor = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // A material of this graphic's own; null draws with the default for its kind.
    Material* GetMaterial() const { return _material.Get(); }
    void SetMaterial(Material* material) { _material.Reset(material); }

    RectTransform& GetRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    // The texture sampled; null for plain white.
    virtual const Texture* MainTexture() const { return nullptr; }
    // Adds the graphic's triangles, in its rectangle's space.
    virtual void PopulateMesh(UiGeometry& geometry, const Rect& rect) = 0;
    // Draws over the scene's geometry in world canvases (an overlay text shader, or a depth test of "always").
    bool DrawsOverGeometry() const;

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A setting its element's layout reads changed (a text, a sprite).
    void MarkLayoutDirty() const;

    Color _color = Color::White();

private:
    Color _rendererColor = Color::White();
    bool _raycastTarget = true;
    Ref<Material> _material;
    mutable Ref<RectTransform> _rect;
};

} // namespace engine
