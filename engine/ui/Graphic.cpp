/*
 * Ties a drawable component to the rectangle it is drawn in and keeps its element informed of
 * changes. The rectangle is found or added on demand and then kept in _rect, which MarkLayoutDirty
 * uses as a shortcut.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine
{

void Graphic::Awake()
{
    // A graphic needs its rectangle; one made in code may not have added it yet.
    if (!GetComponent<RectTransform>())
        GetGameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void Graphic::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
    if (UiSystem* ui = GetEngine().FindModule<UiSystem>())
        ui->ForgetLayout();
}

void Graphic::MarkLayoutDirty() const
{
    // Only the kept rectangle is tried here, so marking never adds a component as GetRectTransform
    // can.
    if (RectTransform* rt = _rect.Get())
        rt->MarkLayoutDirty();
    else
        RectTransform::MarkLayoutDirtyOf(*this);
}

// Never fails for want of a rectangle: a missing one is added, even though the method is const.
RectTransform& Graphic::GetRectTransform() const
{
    if (RectTransform* cached = _rect.Get())
        return *cached;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt)
        rt = &GetGameObject().AddComponent<RectTransform>();
    _rect.Reset(rt);
    return *rt;
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>();
}

bool Graphic::DrawsOverGeometry() const
{
    const Material* m = _material.Get();
    if (!m)
        return false;
    if (m->GetShader().IsOverlayText())
        return true;
    // A material that does not set the depth test counts as LessEqual, so it does not draw over
    // geometry.
    return m->GetInt(ShaderProperty::UiZTestMode, static_cast<int>(CompareFunction::LessEqual)) ==
           static_cast<int>(CompareFunction::Always);
}

void Graphic::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    // The renderer colour is not visited, so tints start from white.
    v("_color", _color);
    v("_raycastTarget", _raycastTarget);
    v("_material", _material);
}

} // namespace engine
