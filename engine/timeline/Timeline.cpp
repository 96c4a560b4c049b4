/*
 * Describes a timeline's fields to a visitor and, on each read, checks them and derives what a
 * playback uses. ReadFields lets the base class read first, then Check walks the tracks kind by
 * kind. On the way it stores the hash of each animator state, gathers the markers of the signal
 * tracks into one list and works out the length. Duration() and Markers() return these derived
 * values, so they stay at 0 and empty until ReadFields has run.
 */
#include "engine/timeline/Timeline.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/JsonFieldReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine
{

namespace
{

std::string Seconds(double value)
{
    return fmt::format("{:g} s", value);
}

void CheckTime(const JsonFieldReader& reader, const std::string& field, double value)
{
    if (value < 0.0)
        reader.Fail(field, "must not be negative (it is " + Seconds(value) + ")");
}

void CheckPath(const JsonFieldReader& reader, const std::string& field, const std::string& path)
{
    if (path.empty())
        reader.Fail(field, "a track names its object by a path of names from the scene's root");
}

} // namespace

// The derived _length and _markers are left out, since Check rebuilds them on each read.
void Timeline::Reflect(FieldVisitor& v)
{
    v("_duration", _duration);
    v("_activationTracks", _activationTracks);
    v("_transformTracks", _transformTracks);
    v("_animatorTracks", _animatorTracks);
    v("_signalTracks", _signalTracks);
}

void Timeline::ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader)
{
    Asset::ReadFields(fields, reader);
    Check(reader);
}

void Timeline::Check(const JsonFieldReader& reader)
{
    if (_duration)
        CheckTime(reader, "_duration", *_duration);
    // The latest clip end, key time or marker time met so far; it becomes the length when the file
    // gives none.
    double end = 0.0;
    for (std::size_t t = 0; t < _activationTracks.size(); ++t)
    {
        const TimelineActivationTrack& track = _activationTracks[t];
        const std::string where = "_activationTracks[" + std::to_string(t) + "]";
        CheckPath(reader, where + ".path", track.path);
        for (std::size_t c = 0; c < track.clips.size(); ++c)
        {
            const TimelineActivationClip& clip = track.clips[c];
            const std::string at = where + ".clips[" + std::to_string(c) + "]";
            CheckTime(reader, at + ".start", clip.start);
            CheckTime(reader, at + ".duration", clip.duration);
            // Comparing neighbours is enough, because each clip must start at or after the end of
            // the one ahead. Touching clips pass: 0 s to 2 s may be followed by a start at 2 s,
            // but not at 1.9 s.
            if (c > 0 && clip.start < track.clips[c - 1].End())
                reader.Fail(at + ".start", "starts at " + Seconds(clip.start) + ", before the clip ahead of it ends (" +
                                               Seconds(track.clips[c - 1].End()) + ")");
            end = std::max(end, clip.End());
        }
    }
    for (std::size_t t = 0; t < _transformTracks.size(); ++t)
    {
        const TimelineTransformTrack& track = _transformTracks[t];
        const std::string where = "_transformTracks[" + std::to_string(t) + "]";
        CheckPath(reader, where + ".path", track.path);
        if (track.keys.empty())
            reader.Fail(where + ".keys", "a transform track needs at least one key");
        // The first key settles which parts the track animates. SetPose relies on this: it tests
        // one key's position or rotation and then reads the next key's without a test.
        const bool position = track.keys.front().position.has_value();
        const bool rotation = track.keys.front().rotation.has_value();
        if (!position && !rotation)
            reader.Fail(where + ".keys[0]", "a key sets a position, a rotation or both");
        for (std::size_t k = 0; k < track.keys.size(); ++k)
        {
            const TimelineTransformKey& key = track.keys[k];
            const std::string at = where + ".keys[" + std::to_string(k) + "]";
            CheckTime(reader, at + ".time", key.time);
            // Equal times are allowed and make a jump: from that time on, the later key in the
            // list applies.
            if (k > 0 && key.time < track.keys[k - 1].time)
                reader.Fail(at + ".time", "keys go by time: " + Seconds(key.time) + " comes after " +
                                              Seconds(track.keys[k - 1].time));
            if (key.position.has_value() != position || key.rotation.has_value() != rotation)
                reader.Fail(at, "every key of a track sets the same parts (position, rotation) as its first");
            end = std::max(end, key.time);
        }
    }
    for (std::size_t t = 0; t < _animatorTracks.size(); ++t)
    {
        // Not const, unlike the other tracks here, because the state hashes are written into its
        // clips.
        TimelineAnimatorTrack& track = _animatorTracks[t];
        const std::string where = "_animatorTracks[" + std::to_string(t) + "]";
        CheckPath(reader, where + ".path", track.path);
        for (std::size_t c = 0; c < track.clips.size(); ++c)
        {
            TimelineStateClip& clip = track.clips[c];
            const std::string at = where + ".clips[" + std::to_string(c) + "]";
            CheckTime(reader, at + ".start", clip.start);
            CheckTime(reader, at + ".duration", clip.duration);
            // Only the starts are compared, so these clips may overlap: one at 0 s lasting 5 s may
            // be followed by one at 2 s.
            if (c > 0 && clip.start < track.clips[c - 1].start)
                reader.Fail(at + ".start", "clips go by start: " + Seconds(clip.start) + " comes after " +
                                               Seconds(track.clips[c - 1].start));
            if (clip.state.empty())
                reader.Fail(at + ".state", "a state clip names the animator state it plays");
            clip.stateHash = AnimatorHash(clip.state);
            end = std::max(end, clip.End());
        }
    }
    // Emptied first, so that a second read does not add the markers twice.
    _markers.clear();
    for (std::size_t t = 0; t < _signalTracks.size(); ++t)
    {
        const TimelineSignalTrack& track = _signalTracks[t];
        for (std::size_t m = 0; m < track.markers.size(); ++m)
        {
            const TimelineMarker& marker = track.markers[m];
            const std::string at = "_signalTracks[" + std::to_string(t) + "].markers[" + std::to_string(m) + "]";
            CheckTime(reader, at + ".time", marker.time);
            if (marker.name.empty())
                reader.Fail(at + ".name", "a marker is raised by its name");
            // A marker exactly at the end passes, since a step's range includes its upper end:
            // with a length of 5 s, 5 is accepted and 5.1 is not.
            if (_duration && marker.time > *_duration)
                reader.Fail(at + ".time", "lies at " + Seconds(marker.time) + ", past the timeline's length (" +
                                              Seconds(*_duration) + "): it would never be raised");
            end = std::max(end, marker.time);
            _markers.push_back(marker);
        }
    }
    // RaiseBetween finds its first marker by binary search, which needs this order. The sort also
    // means a track may list its markers in any order.
    std::stable_sort(_markers.begin(), _markers.end(),
                     [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
    // A written length wins even when clips or keys run past it. With a clip ending at 3 s and a
    // last key at 4.5 s the length is 4.5, but a `_duration` of 4 makes it 4.
    _length = _duration.value_or(end);
}

} // namespace engine
