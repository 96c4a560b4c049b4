#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine
{

class FieldVisitor;

struct GradientColorKey
{
    Color color = Color::White();
    float time = 0.0f;
    void Reflect(FieldVisitor& v);
};

struct GradientAlphaKey
{
    float alpha = 1.0f;
    float time = 0.0f;
    void Reflect(FieldVisitor& v);
};

enum class GradientMode
{
    Blend,
    Fixed,
};

// Colour over 0..1 from colour keys and alpha keys (each sorted by time); white and opaque by default.
class Gradient
{
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    // Two keys: from a at 0 to b at 1.
    static Gradient FromTo(const Color& a, const Color& b);

    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    void Reflect(FieldVisitor& v);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace engine
