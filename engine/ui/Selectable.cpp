/*
 * Keeps a control's pressed and interactable state and turns it into a colour on its target
 * graphic. Pointer events and setters change the state and then call UpdateTint, which picks the
 * colour afresh. Whether the control reacts is worked out on each query from its own flag and the
 * canvas groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine
{

template <> struct EnumNames<SelectableTransition>
{
    static constexpr std::array values{EnumValue{"None", 0}, EnumValue{"ColorTint", 1}};
};

void ColorBlock::Reflect(FieldVisitor& v)
{
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
}

void Selectable::SetInteractable(bool interactable)
{
    if (_interactable == interactable)
        return;
    _interactable = interactable;
    // Drops a held press, so that enabling the control again does not show it pressed.
    if (!interactable)
        _pressed = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const
{
    if (!_interactable)
        return false;
    // Starts at the control's own object, so a group there counts too; disabled groups are passed
    // over.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
    {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled())
            continue;
        if (!group->Interactable())
            return false;
        // Checked after the group's own flag: such a group can still block the control, but
        // shields it from those higher up.
        if (group->IgnoreParentGroups())
            break;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic.Reset(graphic);
    UpdateTint();
}

void Selectable::UpdateTint()
{
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != SelectableTransition::ColorTint)
        return;
    // Disabled wins over pressed, and pressed over normal.
    Color c = !IsInteractable() ? _colors.disabledColor : _pressed ? _colors.pressedColor : _colors.normalColor;
    g->SetRendererColor(c * _colors.colorMultiplier);
}

void Selectable::OnEnable()
{
    // An assigned graphic is kept; the one on this object is only a fallback.
    if (!_targetGraphic)
        _targetGraphic.Reset(GetComponent<Graphic>());
    UpdateTint();
}

void Selectable::OnDisable()
{
    _pressed = false;
    // Leaves no pressed or disabled tint behind on the graphic.
    if (Graphic* g = _targetGraphic.Get(); g && _transition == SelectableTransition::ColorTint)
        g->SetRendererColor(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    // Not tied to IsInteractable, so a press ends even if the control was locked meanwhile.
    _pressed = false;
    UpdateTint();
}

void Selectable::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_interactable", _interactable);
    v("_transition", _transition);
    v("_colors", _colors);
    v("_targetGraphic", _targetGraphic);
}

} // namespace engine
