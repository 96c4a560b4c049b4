/*
 * Runs a timeline against a scene: Play resolves track paths to object references, and Advance
 * turns each time step into a pose, state starts and signals. Bindings hold a track's index rather
 * than a copy, so they are valid only with the timeline they were made from. Play and Stop both
 * move _generation on, which is how a step in progress learns that a signal handler has stopped or
 * restarted the playback. The time and pose are already at the step's end when its signals are
 * raised.
 */
#include "engine/timeline/TimelinePlayback.h"

#include "engine/animation/Animator.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelineSystem.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Splits at the first slash: "Props/Banner/Text" looks up the root "Props", then "Banner/Text"
// below it. A path without a slash names a root itself and must return early, as npos + 1 would
// wrap to 0 and search for the whole path under that root.
GameObject* FindByPath(const Scene& scene, std::string_view path)
{
    const auto slash = path.find('/');
    GameObject* root = scene.FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos)
        return root;
    Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found ? &found->GetGameObject() : nullptr;
}

// An unnamed track is reported by kind and zero-based index, such as "activation track 2".
// `problem` must read on into " in scene '...'".
[[noreturn]] void ThrowUnbound(const Timeline& timeline, const Scene& scene, std::string_view kind,
                               const std::string& trackName, std::size_t index, const std::string& path,
                               std::string_view problem)
{
    const std::string track = trackName.empty() ? std::string(kind) + " track " + std::to_string(index)
                                                : std::string(kind) + " track '" + trackName + "'";
    const std::string message = "Timeline '" + timeline.Name() + "': the " + track + " binds '" + path + "', " +
                                std::string(problem) + " in scene '" + scene.Name() + "'";
    Log::Error(message, &timeline);
    throw ConfigurationError(message);
}

// The key index at or before `time` (0 before the first key).
template <class Keys> std::size_t KeyAtOrBefore(const Keys& keys, double time)
{
    // Finds the first key later than `time` and steps back one, so the last of several keys at the
    // same time wins. With keys at 0, 1, 1 and 3 s, time 1 gives index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](double t, const TimelineTransformKey& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

} // namespace

// Gives up the slot, so that the system does not go on advancing a destroyed playback.
TimelinePlayback::~TimelinePlayback()
{
    Detach();
}

void TimelinePlayback::Play(const Timeline& timeline, Scene& scene, TimelineWrapMode wrap)
{
    // Comes before anything that can throw, so a failed Play leaves the playback stopped. It also
    // ends the step in progress when a handler calls Play.
    Stop();
    TimelineSystem& system = Engine::Current().Module<TimelineSystem>();
    try
    {
        Bind(timeline, scene);
    }
    catch (...)
    {
        // Bind may have failed halfway, so the bindings made up to then are dropped.
        _activations.clear();
        _transforms.clear();
        _animators.clear();
        throw;
    }
    _timeline = Ref<Timeline>(const_cast<Timeline*>(&timeline));
    _wrap = wrap;
    _duration = timeline.Duration();
    _time = 0.0;
    _started = false;
    _playing = true;
    _system = &system;
    system.Add(*this);
    // Only the pose is set here; states and markers at 0 s wait for the first Advance.
    SetPose(timeline, 0.0);
}

// The bindings and _duration are kept, so Duration() still answers afterwards.
void TimelinePlayback::Stop()
{
    ++_generation;
    _playing = false;
    _time = 0.0;
    Detach();
}

void TimelinePlayback::Detach()
{
    // After the system's shutdown the slot reads -1 and the system may be gone.
    if (_activeIndex >= 0 && _system)
        _system->Remove(*this);
}

void TimelinePlayback::Bind(const Timeline& timeline, Scene& scene)
{
    _activations.clear();
    _transforms.clear();
    _animators.clear();
    // The returned reference is never to a missing object, because ThrowUnbound does not return.
    const auto find = [&](std::string_view kind, const auto& track, std::size_t index) -> GameObject&
    {
        GameObject* object = FindByPath(scene, track.path);
        if (!object)
            ThrowUnbound(timeline, scene, kind, track.name, index, track.path, "which is not");
        return *object;
    };
    const auto& activationTracks = timeline.ActivationTracks();
    for (std::size_t i = 0; i < activationTracks.size(); ++i)
        _activations.push_back(ActivationBinding{i, Ref<GameObject>(find("activation", activationTracks[i], i))});
    const auto& transformTracks = timeline.TransformTracks();
    for (std::size_t i = 0; i < transformTracks.size(); ++i)
        _transforms.push_back(
            TransformBinding{i, Ref<Transform>(find("transform", transformTracks[i], i).GetTransform())});
    const auto& animatorTracks = timeline.AnimatorTracks();
    for (std::size_t i = 0; i < animatorTracks.size(); ++i)
    {
        Animator* animator = find("animator", animatorTracks[i], i).GetComponentInChildren<Animator>(true);
        if (!animator)
            ThrowUnbound(timeline, scene, "animator", animatorTracks[i].name, i, animatorTracks[i].path,
                         "which has no Animator on or below it");
        _animators.push_back(AnimatorBinding{i, Ref<Animator>(animator)});
    }
}

void TimelinePlayback::Advance(double deltaTime)
{
    if (!_playing)
        return;
    const Timeline* timeline = _timeline.Get();
    if (!timeline)
    {
        Stop();
        return;
    }
    const std::uint64_t generation = _generation;
    const double from = _time;
    // Later steps leave out their start, which the step before already covered. With steps ending
    // at 0.5 and 1 s, a marker at 0.5 is raised by the first alone.
    const bool fromIncluded = !_started;
    _started = true;
    double to = from + std::max(deltaTime, 0.0);

    // A zero length also goes this way when looping, which keeps it out of the divisions below.
    // Reaching the end exactly counts as a wrap.
    if (_wrap != TimelineWrapMode::Loop || _duration <= 0.0 || to < _duration)
    {
        to = std::min(to, _duration);
        _time = to;
        SetPose(*timeline, to);
        if (!RaiseBetween(*timeline, from, to, fromIncluded))
            return;
        // The generation is compared here too, because RaiseBetween takes its own copy only after
        // playing the states. Modes that neither loop nor stop stay at the end, where later steps
        // raise nothing.
        if (_wrap == TimelineWrapMode::None && to >= _duration && _generation == generation)
            Stop();
        return;
    }

    // Looping past the end: the rest of this pass, every whole pass the frame spans, then the start of the next.
    const double beyond = to - _duration;
    // With a length of 2 s, a step of 5 s from 1.5 reaches 6.5: beyond is 4.5, rest 0.5 and
    // wholePasses 2. The ranges raised are (1.5, 2], [0, 2] twice and [0, 0.5].
    double rest = std::fmod(beyond, _duration);
    if (rest < 0.0 || rest >= _duration)
        rest = 0.0;
    // Rounding removes the small error the division may leave, which could otherwise add or lose a
    // pass.
    const double wholePasses = std::round((beyond - rest) / _duration);
    _time = rest;
    SetPose(*timeline, rest);
    if (!RaiseBetween(*timeline, from, _duration, fromIncluded))
        return;
    for (double pass = 0.0; pass < wholePasses; pass += 1.0)
        if (!RaiseBetween(*timeline, 0.0, _duration, true))
            return;
    RaiseBetween(*timeline, 0.0, rest, true);
}

void TimelinePlayback::SetPose(const Timeline& timeline, double time)
{
    const auto& activationTracks = timeline.ActivationTracks();
    for (const ActivationBinding& binding : _activations)
    {
        GameObject* object = binding.object.Get();
        if (!object)
            continue;
        bool active = false;
        // The end is exclusive, so an object whose clip ends with the timeline is inactive in the
        // final pose.
        for (const TimelineActivationClip& clip : activationTracks[binding.track].clips)
            if (time >= clip.start && time < clip.End())
            {
                active = true;
                break;
            }
        // Compared at each step, so a change made elsewhere is overridden by the next one.
        if (object->ActiveSelf() != active)
            object->SetActive(active);
    }

    const auto& transformTracks = timeline.TransformTracks();
    for (const TransformBinding& binding : _transforms)
    {
        Transform* transform = binding.transform.Get();
        if (!transform)
            continue;
        const auto& keys = transformTracks[binding.track].keys;
        const std::size_t index = KeyAtOrBefore(keys, time);
        const TimelineTransformKey& a = keys[index];
        // At the last key both ends are the same key, so span is 0 and its pose holds.
        const TimelineTransformKey& b = keys[std::min(index + 1, keys.size() - 1)];
        const double span = b.time - a.time;
        // Keys at 1 and 3 s give t = 0.75 at 2.5 s. Before the first key the ratio is negative and
        // clamps to 0, which holds the first pose.
        const float t = span > 0.0 ? static_cast<float>(std::clamp((time - a.time) / span, 0.0, 1.0)) : 0.0f;
        if (a.position)
            transform->SetLocalPosition(Vec::Lerp(*a.position, *b.position, t));
        if (a.rotation)
            transform->SetLocalRotation(Quat::Slerp(*a.rotation, *b.rotation, t));
    }
}

bool TimelinePlayback::RaiseBetween(const Timeline& timeline, double from, double to, bool fromIncluded)
{
    const auto inside = [&](double t) { return (fromIncluded ? t >= from : t > from) && t <= to; };
    const auto& animatorTracks = timeline.AnimatorTracks();
    for (const AnimatorBinding& binding : _animators)
        if (Animator* animator = binding.animator.Get())
            for (const TimelineStateClip& clip : animatorTracks[binding.track].clips)
                if (inside(clip.start))
                    animator->Play(clip.stateHash, -1, 0.0f);

    const std::uint64_t generation = _generation;
    const auto& markers = timeline.Markers();
    const auto byTime = [](const TimelineMarker& marker, double t) { return marker.time < t; };
    // Starts at the first marker at or after `from`; one exactly at `from` is then skipped below
    // when the start is excluded.
    auto it = std::lower_bound(markers.begin(), markers.end(), from, byTime);
    for (; it != markers.end() && it->time <= to; ++it)
    {
        if (!inside(it->time))
            continue;
        SignalReached(it->name);
        // The rest of this range belongs to the run that the handler ended, so nothing more of it
        // may be raised.
        if (_generation != generation)
            return false;
    }
    return true;
}

} // namespace engine
