/*
 * Hands the outline settings to the field visitor under their serialized names, after the base
 * component's own fields.
 */
#include "game/core/Triggers/ColliderVisualization.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Triggers
{

void ColliderVisualization::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showOnlyWhenSelected", _showOnlyWhenSelected);
    visitor("_color", _color);
    visitor("_bordersColor", _bordersColor);
}

} // namespace Quorvane::Triggers
