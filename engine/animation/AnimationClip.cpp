/*
 * Stores key-framed bone curves and timed events, and samples them by curve index. Adding keys or
 * events only appends and marks the clip unprepared; the next read through Curves, Events or a
 * Sample method calls Prepare, which sorts everything and converts the Euler rotation keys to
 * quaternions. Sampling then finds the pair of keys around a time and interpolates between them.
 * Reading JSON goes through the same CurveFor and AddEvent as building in code, so loaded clips
 * are prepared in the same way.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationJsonReader.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/JsonFieldReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine
{

// The names passed to the visitor in these Reflect methods are also the member names that ReadJson
// accepts, so a renamed field has to be changed in both places.
void BonePositionKey::Reflect(FieldVisitor& v)
{
    v("_time", _time);
    v("_position", _position);
}

void BoneRotationKey::Reflect(FieldVisitor& v)
{
    v("_time", _time);
    v("_euler", _euler);
}

void BoneCurve::Reflect(FieldVisitor& v)
{
    v("_path", _path);
    v("_positionKeys", _positionKeys);
    v("_rotationKeys", _rotationKeys);
}

void AnimationEvent::Reflect(FieldVisitor& v)
{
    v("_time", _time);
    v("_functionName", _functionName);
    v("_floatParameter", _floatParameter);
    v("_intParameter", _intParameter);
    v("_stringParameter", _stringParameter);
}

AnimationClip::AnimationClip() = default;

AnimationClip::AnimationClip(std::string name, float length, bool loop) : Asset(std::move(name)), _loop(loop)
{
    SetLength(length);
}

// Zero, negative and NaN lengths all become 0, because the comparison is false for each of them.
void AnimationClip::SetLength(float seconds)
{
    _length = seconds > 0.0f ? seconds : 0.0f;
}

// Finds the curve by a linear search or appends an empty one, so a curve's index is the order in
// which its path was first used. It clears the prepared flag because the callers go on to add
// keys. The returned reference is good only until another new path is added, as that may
// reallocate the vector.
BoneCurve& AnimationClip::CurveFor(std::string_view path)
{
    _prepared = false;
    for (auto& c : _curves)
        if (c._path == path)
            return c;
    _curves.push_back(BoneCurve{std::string(path), {}, {}});
    return _curves.back();
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& position)
{
    CurveFor(path)._positionKeys.push_back({time, position});
}

// Only Euler angles are stored, so the sign of the given quaternion is lost; Prepare converts back
// and picks the signs anew.
void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& rotation)
{
    CurveFor(path)._rotationKeys.push_back({time, Quat::ToEuler(rotation)});
}

void AnimationClip::AddRotationKeyEuler(std::string_view path, float time, const Vector3& eulerDegrees)
{
    CurveFor(path)._rotationKeys.push_back({time, eulerDegrees});
}

// The time is a fraction of the clip, unlike key times, which are in seconds. The range is not
// checked here; ReadJson checks it before calling.
void AnimationClip::AddEvent(float normalizedTime, std::string functionName, float floatParameter, int intParameter,
                             std::string stringParameter)
{
    _prepared = false;
    _events.push_back(
        {normalizedTime, std::move(functionName), floatParameter, intParameter, std::move(stringParameter)});
}

const std::vector<BoneCurve>& AnimationClip::Curves() const
{
    Prepare();
    return _curves;
}

const std::vector<AnimationEvent>& AnimationClip::Events() const
{
    Prepare();
    return _events;
}

// Runs once after each change, however many reads follow. The first read after a change therefore
// writes to the clip even though the method is const.
void AnimationClip::Prepare() const
{
    if (_prepared)
        return;
    auto& self = const_cast<AnimationClip&>(*this);
    for (auto& c : self._curves)
    {
        // A stable sort keeps keys of equal time in the order they were added, which lets two keys
        // at one time make a jump. With times 0, 1, 1, 2 the curve approaches the first key at 1
        // and continues from the second.
        std::stable_sort(c._positionKeys.begin(), c._positionKeys.end(),
                         [](const BonePositionKey& a, const BonePositionKey& b) { return a._time < b._time; });
        std::stable_sort(c._rotationKeys.begin(), c._rotationKeys.end(),
                         [](const BoneRotationKey& a, const BoneRotationKey& b) { return a._time < b._time; });
    }
    std::stable_sort(self._events.begin(), self._events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a._time < b._time; });
    // One list per curve, left empty for a curve without rotation keys, so that the same curve and
    // key indices work for `_curves` and `_rotations`.
    _rotations.resize(_curves.size());
    for (std::size_t i = 0; i < _curves.size(); ++i)
    {
        auto& out = _rotations[i];
        out.clear();
        for (const auto& k : _curves[i]._rotationKeys)
        {
            // Angles of 0 and 360 degrees about one axis are the same rotation, so two such keys
            // hold still; a full turn needs keys in between, less than 180 degrees apart.
            Quaternion q = Quat::Euler(k._euler);
            // Neighbouring keys on the same hemisphere, so that interpolation takes the short way.
            if (!out.empty() && Quat::Dot(out.back(), q) < 0.0f)
                q = -q;
            out.push_back(q);
        }
    }
    _prepared = true;
}

namespace
{
// The segment of sorted key times holding `time`: keys i and i + 1 and the fraction between them.
template <class Key> void FindSegment(const std::vector<Key>& keys, float time, std::size_t& i, float& t)
{
    // The keys must be sorted and not empty; the callers test for empty first. Times outside the
    // range are held at the end keys with t = 0, and callers must then not read key i + 1, which
    // does not exist after the last key.
    if (time <= keys.front()._time)
    {
        i = 0;
        t = 0.0f;
        return;
    }
    if (time >= keys.back()._time)
    {
        i = keys.size() - 1;
        t = 0.0f;
        return;
    }
    // Finds the first key later than `time`, so the one before it starts the segment. For key
    // times 0, 0.5, 1 and time 0.75 that is index 2, giving i = 1 and t = 0.25 / 0.5 = 0.5. At
    // exactly 0.5, i is also 1 but t is 0.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float value, const Key& k) { return value < k._time; });
    i = static_cast<std::size_t>(it - keys.begin()) - 1;
    const float span = keys[i + 1]._time - keys[i]._time;
    t = span > 0.0f ? (time - keys[i]._time) / span : 0.0f;
}
} // namespace

// `curve` must be a valid index, as it is not checked. When the curve has no position keys, `out`
// is left as it was.
bool AnimationClip::SamplePosition(std::size_t curve, float time, Vector3& out) const
{
    Prepare();
    const auto& keys = _curves[curve]._positionKeys;
    if (keys.empty())
        return false;
    std::size_t i;
    float t;
    FindSegment(keys, time, i, t);
    out = t > 0.0f ? keys[i]._position + (keys[i + 1]._position - keys[i]._position) * t : keys[i]._position;
    return true;
}

bool AnimationClip::SampleRotation(std::size_t curve, float time, Quaternion& out) const
{
    Prepare();
    const auto& keys = _curves[curve]._rotationKeys;
    if (keys.empty())
        return false;
    std::size_t i;
    float t;
    FindSegment(keys, time, i, t);
    // The key times come from the Euler keys but the values from the converted list, whose
    // neighbouring signs Prepare has already matched.
    const auto& q = _rotations[curve];
    out = t > 0.0f ? Quat::SlerpUnclamped(q[i], q[i + 1], t) : q[i];
    return true;
}

void AnimationClip::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    // The visitor gets references through which it can replace keys and events, so the sorted
    // order and the converted rotations can no longer be relied on.
    _prepared = false;
    v("_length", _length);
    v("_loop", _loop);
    v("_curves", _curves);
    v("_events", _events);
}

namespace
{
// Runs before any checking, because the name goes into the reader's error messages. Anything but
// an object with a string "_name" yields the fallback.
std::string NameIn(const nlohmann::json& json, std::string_view fallback)
{
    if (json.is_object())
        if (auto it = json.find("_name"); it != json.end() && it->is_string())
            return it->get<std::string>();
    return std::string(fallback);
}
} // namespace

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view name)
{
    const std::string clipName = NameIn(json, name);
    // The length and loop flag are placeholders that ReadJson overwrites, with the same values
    // when the JSON leaves them out.
    auto clip = std::make_unique<AnimationClip>(clipName, 1.0f, false);
    clip->ReadJson(json, AnimationJsonReader("Animation clip '" + clipName + "'"), true);
    return clip;
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const AnimationJsonReader& within,
                                                       std::string_view place)
{
    const std::string clipName = NameIn(json, "");
    auto clip = std::make_unique<AnimationClip>(clipName, 1.0f, false);
    clip->ReadJson(json, within.Nested("Animation clip '" + clipName + "'", place), true);
    return clip;
}

// Converting to plain json loses the order of the members, which does not matter since ReadJson
// looks them up by name. Arrays keep their order, and with it the curve indices.
void AnimationClip::ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader)
{
    // The clip's name is its file's name, so a "_name" member is unknown here.
    ReadJson(nlohmann::json(fields), AnimationJsonReader("Animation clip '" + Name() + "'", reader.File(), Path()),
             false);
}

// Adds to the curves and events already in the clip without clearing them, so it expects a fresh
// one. `named` decides whether "_name" is an accepted member.
void AnimationClip::ReadJson(const nlohmann::json& json, const AnimationJsonReader& reader, bool named)
{
    if (named)
        reader.CheckMembers(json, {"_name", "_length", "_loop", "_curves", "_events"}, "");
    else
        reader.CheckMembers(json, {"_length", "_loop", "_curves", "_events"}, "");

    const float length = reader.Float(json, "_length", 1.0f, "");
    // Tested before SetLength, which would quietly turn a negative length into 0. A missing length
    // reads as 1.
    if (length <= 0.0f)
        reader.Fail("", "'_length' must be above 0");
    SetLength(length);
    SetLooping(reader.Bool(json, "_loop", false, ""));

    if (const auto* curves = reader.Find(json, "_curves"))
    {
        reader.ExpectArray(*curves, "_curves");
        for (std::size_t i = 0; i < curves->size(); ++i)
        {
            const auto& c = (*curves)[i];
            const std::string where = "curve " + std::to_string(i);
            reader.CheckMembers(c, {"_path", "_positionKeys", "_rotationKeys"}, where);
            // Two entries with the same path add their keys to one curve, so there can be fewer
            // curves than array entries. The reference stays valid below because CurveFor is not
            // called again until the next entry.
            BoneCurve& curve = CurveFor(reader.String(c, "_path", "", where));
            if (const auto* keys = reader.Find(c, "_positionKeys"))
            {
                reader.ExpectArray(*keys, where + " _positionKeys");
                for (const auto& k : *keys)
                {
                    reader.CheckMembers(k, {"_time", "_position"}, where + " position key");
                    curve._positionKeys.push_back(
                        {reader.Float(k, "_time", 0.0f, where), reader.Vec3(k, "_position", Vector3{0.0f}, where)});
                }
            }
            if (const auto* keys = reader.Find(c, "_rotationKeys"))
            {
                reader.ExpectArray(*keys, where + " _rotationKeys");
                for (const auto& k : *keys)
                {
                    reader.CheckMembers(k, {"_time", "_euler"}, where + " rotation key");
                    curve._rotationKeys.push_back(
                        {reader.Float(k, "_time", 0.0f, where), reader.Vec3(k, "_euler", Vector3{0.0f}, where)});
                }
            }
        }
    }
    if (const auto* events = reader.Find(json, "_events"))
    {
        reader.ExpectArray(*events, "_events");
        for (std::size_t i = 0; i < events->size(); ++i)
        {
            const auto& e = (*events)[i];
            const std::string where = "event " + std::to_string(i);
            reader.CheckMembers(e, {"_time", "_functionName", "_floatParameter", "_intParameter", "_stringParameter"},
                                where);
            std::string function = reader.String(e, "_functionName", "", where);
            // A missing name and an empty one are treated alike, as both read as "".
            if (function.empty())
                reader.Fail(where, "'_functionName' is missing");
            const float time = reader.Float(e, "_time", 0.0f, where);
            // Both ends are allowed, so an event may sit at exactly 0 or 1.
            if (time < 0.0f || time > 1.0f)
                reader.Fail(where, "'_time' is a normalised time and must lie in 0..1");
            AddEvent(time, std::move(function), reader.Float(e, "_floatParameter", 0.0f, where),
                     reader.Int(e, "_intParameter", 0, where), reader.String(e, "_stringParameter", "", where));
        }
    }
}

} // namespace engine
