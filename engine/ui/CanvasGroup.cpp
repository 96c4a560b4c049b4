/*
 * Keeps a group's fade and input settings, and has the element look its components up again when
 * the group is switched on or off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

void CanvasGroup::SetAlpha(float alpha)
{
    const float clamped = Mathf::Clamp01(alpha);
    // Compared after clamping, so setting 1.5 on a group already at 1 costs no new layout.
    if (clamped == _alpha)
        return;
    _alpha = clamped;
    RectTransform::MarkLayoutDirtyOf(*this);
}

void CanvasGroup::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void CanvasGroup::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void CanvasGroup::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_alpha", _alpha);
    v("_interactable", _interactable);
    v("_blocksRaycasts", _blocksRaycasts);
    v("_ignoreParentGroups", _ignoreParentGroups);
}

} // namespace engine
