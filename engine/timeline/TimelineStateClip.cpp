/*
 * Passes start, duration and state to a visitor; Timeline::Check derives stateHash.
 */
#include "engine/timeline/TimelineStateClip.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineStateClip::Reflect(FieldVisitor& v)
{
    v("start", start);
    v("duration", duration);
    v("state", state);
}

} // namespace engine
