/*
 * Passes the track's name and its markers to a field visitor.
 */
#include "engine/timeline/TimelineSignalTrack.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineSignalTrack::Reflect(FieldVisitor& v)
{
    v("name", name);
    v("markers", markers);
}

} // namespace engine
