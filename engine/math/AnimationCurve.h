#pragma once

#include <memory>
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
//
// Copies share their keys until one of them changes its own (a prefab's clones all read one set of keys, which
// stays in the cache however many of them evaluate it in a frame); copying allocates nothing.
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
    const std::vector<Keyframe>& Keys() const;
    int Length() const { return _keys ? static_cast<int>(_keys->size()) : 0; }
    // Keeps the keys sorted by time; returns the index of the new key.
    int AddKey(const Keyframe& key);
    void SetKeys(std::vector<Keyframe> keys);
    // Time of the last key (0 when empty).
    float Duration() const;

private:
    // Null when there are no keys; never changed in place once shared.
    std::shared_ptr<const std::vector<Keyframe>> _keys;
};

} // namespace engine
