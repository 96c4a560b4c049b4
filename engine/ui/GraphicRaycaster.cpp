/*
 * Passes the raycaster's one setting to the field visitor, after the base component's fields.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void GraphicRaycaster::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_ignoreReversedGraphics", _ignoreReversedGraphics);
}

} // namespace engine
