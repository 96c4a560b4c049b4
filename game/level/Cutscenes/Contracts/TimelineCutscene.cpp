/*
 * Wraps an optional engine timeline as an asset and reports its length, which the cut-scene player
 * uses to time the end.
 */
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Cutscenes
{

double TimelineCutscene::Duration() const
{
    const engine::Timeline* timeline = _timeline.Get();
    return timeline ? timeline->Duration() : 0.0;
}

void TimelineCutscene::Reflect(engine::FieldVisitor& v)
{
    Asset::Reflect(v);
    v("_timeline", _timeline);
}

} // namespace Quorvane::Level::Cutscenes
