/*
 * Passes the track's name, object path and state clips to a visitor.
 */
#include "engine/timeline/TimelineAnimatorTrack.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineAnimatorTrack::Reflect(FieldVisitor& v)
{
    v("name", name);
    v("path", path);
    v("clips", clips);
}

} // namespace engine
