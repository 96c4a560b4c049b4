#pragma once

#include "engine/math/Vector.h"
#include "engine/serialize/Asset.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimationJsonReader;
class FieldVisitor;

// One key of a bone's local position, at a time in seconds.
struct BonePositionKey
{
    float _time = 0.0f;
    Vector3 _position{0.0f};
    void Reflect(FieldVisitor& v);
};

// One key of a bone's local rotation as Euler angles in degrees, at a time in seconds.
struct BoneRotationKey
{
    float _time = 0.0f;
    Vector3 _euler{0.0f};
    void Reflect(FieldVisitor& v);
};

// The keys of one bone, named by its path below the animator ("Hips/LegL"; "" is the animator's own object).
struct BoneCurve
{
    std::string _path;
    std::vector<BonePositionKey> _positionKeys;
    std::vector<BoneRotationKey> _rotationKeys;
    void Reflect(FieldVisitor& v);
};

// At a normalised time of the clip, a message named `_functionName` goes to the animated object's components.
struct AnimationEvent
{
    float _time = 0.0f;
    std::string _functionName;
    float _floatParameter = 0.0f;
    int _intParameter = 0;
    std::string _stringParameter;
    void Reflect(FieldVisitor& v);
};

// A small hand-authored clip: key-framed local positions and rotations per bone (linear between keys,
// rotations by the shortest arc), held at the end keys, plus events.
class AnimationClip : public Asset
{
public:
    AnimationClip();
    AnimationClip(std::string name, float length, bool loop);

    float Length() const { return _length; }
    void SetLength(float seconds);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    // Building in code. Keys may come in any order.
    void AddPositionKey(std::string_view path, float time, const Vector3& position);
    void AddRotationKey(std::string_view path, float time, const Quaternion& rotation);
    void AddRotationKeyEuler(std::string_view path, float time, const Vector3& eulerDegrees);
    void AddEvent(float normalizedTime, std::string functionName, float floatParameter = 0.0f, int intParameter = 0,
                  std::string stringParameter = {});

    const std::vector<BoneCurve>& Curves() const;
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const;

    // Samples curve `curve` (an index into Curves()) at `time` seconds; false when it has no keys of that kind.
    bool SamplePosition(std::size_t curve, float time, Vector3& out) const;
    bool SampleRotation(std::size_t curve, float time, Quaternion& out) const;

    void Reflect(FieldVisitor& v) override;

    // Reads a clip from JSON with the field names of Reflect, plus "_name"; bad data is logged and thrown.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string_view name = {});
    // The same, for a clip written inside another animation asset: failures name `place` within it.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& json, const AnimationJsonReader& within,
                                                   std::string_view place);
    // As an asset file ("type": "AnimationClip"): its fields in the JSON form above, without "_name" (the
    // clip is named by its file).
    void ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader) override;

private:
    void ReadJson(const nlohmann::json& json, const AnimationJsonReader& reader, bool named);
    BoneCurve& CurveFor(std::string_view path);
    void Prepare() const;

    float _length = 1.0f;
    bool _loop = false;
    std::vector<BoneCurve> _curves;
    std::vector<AnimationEvent> _events;

    // Keys sorted and rotations converted once, on first use after a change.
    mutable std::vector<std::vector<Quaternion>> _rotations;
    mutable bool _prepared = false;
};

} // namespace engine
