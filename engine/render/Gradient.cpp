/*
 * Evaluates a gradient as two separate tracks, one for RGB and one for alpha, which may have
 * different key counts and times. SetKeys sorts both tracks, and Sample relies on that order when
 * it walks the keys to find the pair around a time.
 */
#include "engine/render/Gradient.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace engine
{

// The numbers repeat the implicit values of GradientMode, so reordering that enum means changing
// them here too.
template <> struct EnumNames<GradientMode>
{
    static constexpr std::array values{EnumValue{"Blend", 0}, EnumValue{"Fixed", 1}};
};

void GradientColorKey::Reflect(FieldVisitor& v)
{
    v("color", color);
    v("time", time);
}

void GradientAlphaKey::Reflect(FieldVisitor& v)
{
    v("alpha", alpha);
    v("time", time);
}

Gradient::Gradient()
    : _colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}}
{
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
{
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::FromTo(const Color& a, const Color& b)
{
    // Alpha has to be passed as keys of its own, because Evaluate ignores the alpha inside a
    // colour key.
    return Gradient({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
{
    _colorKeys = std::move(colors);
    _alphaKeys = std::move(alphas);
    // A stable sort keeps keys of equal time in the order given, which makes a hard step possible:
    // with A then B at 0.5, time 0.5 gives A and anything just above it starts from B.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace
{
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get)
{
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            // Fixed takes the key at the end of the interval: with keys at 0, 0.5 and 1, time 0.2
            // gives the key at 0.5.
            if (mode == GradientMode::Fixed)
                return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            // The earlier tests failed, so t lies above the previous key's time: keys at 0.2 and
            // 0.6 with t 0.3 give f = 0.1 / 0.4 = 0.25.
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    return get(keys.back());
}
} // namespace

Color Gradient::Evaluate(float time) const
{
    const float t = Mathf::Clamp01(time);
    const Vector3 rgb = Sample(_colorKeys, t, _mode, Vector3{1.0f},
                               [](const GradientColorKey& k) {
                                   return Vector3{k.color.r, k.color.g, k.color.b};
                               });
    const float a = Sample(_alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color{rgb.x, rgb.y, rgb.z, a};
}

void Gradient::Reflect(FieldVisitor& v)
{
    v("_colorKeys", _colorKeys);
    v("_alphaKeys", _alphaKeys);
    v("_mode", _mode);
}

} // namespace engine
