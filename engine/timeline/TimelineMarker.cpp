/*
 * Passes the marker's time and name to a field visitor.
 */
#include "engine/timeline/TimelineMarker.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineMarker::Reflect(FieldVisitor& v)
{
    v("time", time);
    v("name", name);
}

} // namespace engine
