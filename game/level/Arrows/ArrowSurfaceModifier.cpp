/*
 * Passes the base component's fields and then the arrow offset to the visitor under its field
 * name.
 */
#include "game/level/Arrows/ArrowSurfaceModifier.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowSurfaceModifier::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_arrowOffset", _arrowOffset);
}

} // namespace Quorvane::Environment::PointingArrows
