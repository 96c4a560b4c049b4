#pragma once

#include "engine/serialize/Asset.h"
#include "engine/timeline/TimelineActivationTrack.h"
#include "engine/timeline/TimelineAnimatorTrack.h"
#include "engine/timeline/TimelineMarker.h"
#include "engine/timeline/TimelineSignalTrack.h"
#include "engine/timeline/TimelineTransformTrack.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

// An authored sequence, played on a scene by a TimelinePlayback. Its file's fields:
// - `_duration`: the length in seconds; left out, the end of its last clip, key or marker. [Limit: >= 0]
// - `_activationTracks`, `_transformTracks`, `_animatorTracks`: tracks that name their object by a path of
//   names from the scene's root (see each track's type); `_signalTracks`: named markers.
// Reading checks what a playback relies on and fails with a content error naming the file, the field and the
// problem: a negative time or length, clips or keys out of order, overlapping activation clips, a transform
// track without keys or with keys that animate different parts, a track without a path, a state clip without
// a state, a marker without a name or past the length. A test builds one from JSON text through ReadFields.
class Timeline final : public Asset
{
public:
    Timeline() = default;
    explicit Timeline(std::string name) : Asset(std::move(name)) {}

    // The length. [Units: s]
    double Duration() const { return _length; }

    const std::vector<TimelineActivationTrack>& ActivationTracks() const { return _activationTracks; }
    const std::vector<TimelineTransformTrack>& TransformTracks() const { return _transformTracks; }
    const std::vector<TimelineAnimatorTrack>& AnimatorTracks() const { return _animatorTracks; }
    const std::vector<TimelineSignalTrack>& SignalTracks() const { return _signalTracks; }
    // The markers of every signal track by time; a tie keeps the tracks' order, then each track's own.
    const std::vector<TimelineMarker>& Markers() const { return _markers; }

    void Reflect(FieldVisitor& v) override;
    void ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader) override;

private:
    void Check(const JsonFieldReader& reader);

    std::optional<double> _duration;
    std::vector<TimelineActivationTrack> _activationTracks;
    std::vector<TimelineTransformTrack> _transformTracks;
    std::vector<TimelineAnimatorTrack> _animatorTracks;
    std::vector<TimelineSignalTrack> _signalTracks;

    double _length = 0.0;
    std::vector<TimelineMarker> _markers;
};

} // namespace engine
