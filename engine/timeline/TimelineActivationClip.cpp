/*
 * Passes the clip's start and duration to a visitor; End() is computed.
 */
#include "engine/timeline/TimelineActivationClip.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void TimelineActivationClip::Reflect(FieldVisitor& v)
{
    v("start", start);
    v("duration", duration);
}

} // namespace engine
