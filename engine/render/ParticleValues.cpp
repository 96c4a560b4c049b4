/*
 * Picks a particle number or colour according to its mode and passes the fields of these value
 * types to a FieldVisitor. Evaluate draws no random numbers itself: the caller supplies `lerp`, so
 * the same arguments give the same result.
 */
#include "engine/render/ParticleValues.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

// The numbers repeat the enum's by hand, so a new mode needs an entry here too.
template <> struct EnumNames<ParticleSystemCurveMode>
{
    static constexpr std::array values{EnumValue{"Constant", 0}, EnumValue{"Curve", 1}, EnumValue{"TwoCurves", 2},
                                       EnumValue{"TwoConstants", 3}};
};

template <> struct EnumNames<ParticleSystemGradientMode>
{
    static constexpr std::array values{EnumValue{"Color", 0}, EnumValue{"Gradient", 1}, EnumValue{"TwoColors", 2},
                                       EnumValue{"TwoGradients", 3}, EnumValue{"RandomColor", 4}};
};

float MinMaxCurve::Evaluate(float time, float lerp) const
{
    switch (mode)
    {
    case ParticleSystemCurveMode::Constant: return constantMax;
    // Unclamped: bounds 2 and 6 give 3 at `lerp` 0.25, but 8 at 1.5, so callers keep `lerp` within
    // 0..1. The multiplier applies to the curve modes only.
    case ParticleSystemCurveMode::TwoConstants: return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
    case ParticleSystemCurveMode::Curve: return curveMax.Evaluate(time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
        // Both curves are read at the same time and blended before scaling: values 1 and 3, `lerp`
        // 0.5 and multiplier 10 give 20.
        return Mathf::LerpUnclamped(curveMin.Evaluate(time), curveMax.Evaluate(time), lerp) * curveMultiplier;
    }
    // Reached only when `mode` holds a number outside the enum.
    return constantMax;
}

// Visits each field whatever the mode, so values of the modes not in use are passed on too.
void MinMaxCurve::Reflect(FieldVisitor& v)
{
    v("mode", mode);
    v("constantMin", constantMin);
    v("constantMax", constantMax);
    v("curveMin", curveMin);
    v("curveMax", curveMax);
    v("curveMultiplier", curveMultiplier);
}

Color MinMaxGradient::Evaluate(float time, float lerp) const
{
    switch (mode)
    {
    case ParticleSystemGradientMode::Color: return colorMax;
    case ParticleSystemGradientMode::TwoColors: return Color::LerpUnclamped(colorMin, colorMax, lerp);
    case ParticleSystemGradientMode::Gradient: return gradientMax.Evaluate(time);
    case ParticleSystemGradientMode::TwoGradients:
        return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    // Here `lerp` is the position along the gradient and `time` is ignored.
    case ParticleSystemGradientMode::RandomColor: return gradientMax.Evaluate(lerp);
    }
    return colorMax;
}

void MinMaxGradient::Reflect(FieldVisitor& v)
{
    v("mode", mode);
    v("colorMin", colorMin);
    v("colorMax", colorMax);
    v("gradientMin", gradientMin);
    v("gradientMax", gradientMax);
}

void ParticleBurst::Reflect(FieldVisitor& v)
{
    v("time", time);
    v("minCount", minCount);
    v("maxCount", maxCount);
    v("cycleCount", cycleCount);
    v("repeatInterval", repeatInterval);
    v("probability", probability);
}

} // namespace engine
