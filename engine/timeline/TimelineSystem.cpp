/*
 * Steps the listed playbacks by the frame's delta time when the Update phase arrives and ignores
 * the other phases.
 */
#include "engine/timeline/TimelineSystem.h"

#include "engine/core/Time.h"
#include "engine/timeline/TimelinePlayback.h"

namespace engine
{

TimelineSystem::TimelineSystem()
{
    _playbacks.Reserve(16);
}

void TimelineSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::Update)
        return;
    const double dt = Time::DeltaTime();
    _playbacks.ForEach([dt](TimelinePlayback& playback) { playback.Advance(dt); });
}

void TimelineSystem::OnShutdown()
{
    // The playbacks outlive this module inside their scenes: they find themselves detached.
    _playbacks.Clear();
}

void TimelineSystem::Add(TimelinePlayback& playback)
{
    _playbacks.Add(playback, playback._activeIndex);
}

void TimelineSystem::Remove(TimelinePlayback& playback)
{
    // The playback's own index is enough to find its entry, so it must still be the one Add was
    // given.
    _playbacks.Remove(playback._activeIndex);
}

} // namespace engine
