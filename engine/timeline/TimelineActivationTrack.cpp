/*
 * Passes the track's name, object path and clips to a field visitor.
 */
#include "engine/timeline/TimelineActivationTrack.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineActivationTrack::Reflect(FieldVisitor& v)
{
    v("name", name);
    v("path", path);
    v("clips", clips);
}

} // namespace engine
