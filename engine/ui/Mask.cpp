/*
 * Serializes the mask's setting and, when the mask is switched on or off, has its element refresh
 * its component links.
 */
#include "engine/ui/Mask.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

void Mask::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_showMaskGraphic", _showMaskGraphic);
}

void Mask::OnEnable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

void Mask::OnDisable()
{
    RectTransform::ComponentsChanged(GetGameObject());
}

} // namespace engine
