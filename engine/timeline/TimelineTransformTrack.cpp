/*
 * Hands a track's name, path and keys to a visitor under fixed names.
 */
#include "engine/timeline/TimelineTransformTrack.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineTransformTrack::Reflect(FieldVisitor& v)
{
    v("name", name);
    v("path", path);
    v("keys", keys);
}

} // namespace engine
