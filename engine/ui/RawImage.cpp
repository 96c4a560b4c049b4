/*
 * Draws one quad over the element's rectangle, using the UV rectangle and colour, and serializes
 * the texture and UV settings.
 */
#include "engine/ui/RawImage.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void RawImage::PopulateMesh(UiGeometry& geometry, const Rect& rect)
{
    geometry.AddQuad(rect.Position(), rect.Position() + rect.Size(), _uvRect, _color);
}

void RawImage::Reflect(FieldVisitor& v)
{
    Graphic::Reflect(v);
    v("_texture", _texture);
    v("_uvRect", _uvRect);
}

} // namespace engine
