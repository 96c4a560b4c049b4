#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/EngineModule.h"

namespace engine
{

class TimelinePlayback;

// Advances every playing TimelinePlayback by the scaled frame time at FramePhase::Update: after the components'
// Update, before the animators (FramePhase::Animation) and the camera brain (FramePhase::AfterAnimation), so
// that states and camera keys set by a timeline show in the same frame. Playbacks started during a step wait
// for the next frame.
class TimelineSystem final : public EngineModule
{
public:
    TimelineSystem();

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    void Add(TimelinePlayback& playback);
    void Remove(TimelinePlayback& playback);
    std::size_t PlayingCount() const { return _playbacks.Size(); }

private:
    ActiveList<TimelinePlayback> _playbacks;
};

} // namespace engine
