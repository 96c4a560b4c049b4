/*
 * Builds, edits and evaluates key-framed curves. The factories and SetKeys produce a sorted,
 * shared key list, and AddKey replaces that list instead of editing it. Evaluate and Duration read
 * the first or last key without a size check, so an empty list must be stored as a null pointer.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine
{

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero in the slope below, so the curve becomes a single key.
    // Otherwise (0, 0) to (2, 10) gives a tangent of 5.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, tangent, tangent}, Keyframe{timeEnd, valueEnd, tangent, tangent}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

const std::vector<Keyframe>& AnimationCurve::Keys() const
{
    static const std::vector<Keyframe> none;
    return _keys ? *_keys : none;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // The stable sort keeps keys with equal times in the order given.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (keys.empty())
        _keys.reset();
    else
        _keys = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    // A new set of keys: copies made before keep theirs.
    std::vector<Keyframe> keys = Keys();
    // Inserts after any keys of the same time: adding time 1 to keys at 0, 1, 1, 2 returns index
    // 3.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    it = keys.insert(it, key);
    const int index = static_cast<int>(it - keys.begin());
    _keys = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
    return index;
}

float AnimationCurve::Duration() const
{
    return _keys ? _keys->back().time : 0.0f;
}

float AnimationCurve::Evaluate(float time) const
{
    if (!_keys)
        return 0.0f;
    const std::vector<Keyframe>& keys = *_keys;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The two end checks above guarantee that a key lies on each side of the time, so both hi and
    // hi - 1 are valid. Of several inner keys at exactly this time, the last becomes k0.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f)
        return k1.value;
    // An infinite tangent means a step.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    // Tangents are slopes per unit of time, so they are multiplied by dt to suit the 0 to 1 range
    // of s. With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a value
    // of 1.5625.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
