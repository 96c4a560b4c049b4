#pragma once

#include <vector>

namespace engine
{

struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A key-framed curve: cubic Hermite between keys with each key's in and out tangents, clamped to the end
// keys outside their range. An empty curve evaluates to 0.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // 3t^2 - 2t^3 between the two points: flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // Keeps the keys sorted by time; returns the index of the new key.
    int AddKey(const Keyframe& key);
    void SetKeys(std::vector<Keyframe> keys);
    // Time of the last key (0 when empty).
    float Duration() const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
