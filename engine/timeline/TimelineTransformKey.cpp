/*
 * Hands a key's time, position and rotation to a visitor under fixed names.
 */
#include "engine/timeline/TimelineTransformKey.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineTransformKey::Reflect(FieldVisitor& v)
{
    v("time", time);
    v("position", position);
    v("rotation", rotation);
}

} // namespace engine
