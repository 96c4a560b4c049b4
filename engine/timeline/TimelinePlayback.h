#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineWrapMode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Animator;
class GameObject;
class Scene;
class Timeline;
class TimelineSystem;
class Transform;

// Plays one Timeline on one scene. `Play` binds every track to its object once; from then on the engine's
// TimelineSystem advances it by the scaled frame time at FramePhase::Update, after the components' Update and
// before the animators and the camera brain use the frame. Each step sets the pose at the new time (activation,
// then transform keys), then plays the states whose clips start within the step, then raises SignalReached for
// each marker within it, in time order: every marker once per pass, however long the frame (the first step takes
// in 0 itself). An object destroyed meanwhile is left out. Steps allocate nothing.
//
// Handlers of SignalReached may Stop or Play again: the step ends there. Owned by whoever plays (a component's
// member, typically); destroying it stops it.
class TimelinePlayback
{
public:
    TimelinePlayback() = default;
    ~TimelinePlayback();
    TimelinePlayback(const TimelinePlayback&) = delete;
    TimelinePlayback& operator=(const TimelinePlayback&) = delete;

    // Binds `timeline`'s tracks to the objects of `scene` their paths name (from its roots), sets the pose at
    // 0 s at once, and plays from 0 s on the current engine's TimelineSystem; a playing timeline is replaced.
    // A path that the scene lacks, or an animator track whose object has no Animator on or below it, is a
    // configuration error: logged, then thrown as ConfigurationError naming the timeline, the track and the
    // path, with the playback left stopped. Without a TimelineSystem on the engine it throws as Module does.
    void Play(const Timeline& timeline, Scene& scene, TimelineWrapMode wrap = TimelineWrapMode::None);
    // Stops where it is: the objects keep what was last set, nothing more is raised, Time() reads 0.
    void Stop();
    // Moves the time on by `deltaTime` scaled seconds (see above); the TimelineSystem calls it each frame
    // while playing. [Limit: >= 0] [Units: s]
    void Advance(double deltaTime);

    bool IsPlaying() const { return _playing; }
    // Seconds into the timeline while playing (within [0, Duration()]); 0 when stopped.
    double Time() const { return _playing ? _time : 0.0; }
    // The length of the timeline played last, in seconds (0 before any).
    double Duration() const { return _duration; }
    TimelineWrapMode WrapMode() const { return _wrap; }

    // A marker's name, as the playback passes it.
    Event<const std::string&> SignalReached;

private:
    friend class TimelineSystem;

    struct ActivationBinding
    {
        std::size_t track = 0;
        Ref<GameObject> object;
    };
    struct TransformBinding
    {
        std::size_t track = 0;
        Ref<Transform> transform;
    };
    struct AnimatorBinding
    {
        std::size_t track = 0;
        Ref<Animator> animator;
    };

    void Bind(const Timeline& timeline, Scene& scene);
    void SetPose(const Timeline& timeline, double time);
    // Plays the states and raises the markers in [from, to] (or (from, to] unless `fromIncluded`); false when a
    // handler stopped or restarted the playback.
    bool RaiseBetween(const Timeline& timeline, double from, double to, bool fromIncluded);
    void Detach();

    Ref<Timeline> _timeline;
    std::vector<ActivationBinding> _activations;
    std::vector<TransformBinding> _transforms;
    std::vector<AnimatorBinding> _animators;
    TimelineSystem* _system = nullptr;
    int _activeIndex = -1; // slot in the system's list while playing
    TimelineWrapMode _wrap = TimelineWrapMode::None;
    double _time = 0.0;
    double _duration = 0.0;
    std::uint64_t _generation = 0; // moves on at each Play and Stop, so that a step sees a handler's restart
    bool _playing = false;
    bool _started = false; // the first step takes in 0 itself
};

} // namespace engine
