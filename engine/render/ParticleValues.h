#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"

namespace engine
{

class FieldVisitor;

enum class ParticleSystemCurveMode
{
    Constant = 0,
    Curve = 1,
    TwoCurves = 2,
    TwoConstants = 3,
};

// A particle value: a constant, a random value between two constants, or a curve over the system's
// normalised time (one, or a random value between two), times a multiplier.
struct MinMaxCurve
{
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f; // the constant in Constant mode
    AnimationCurve curveMin;
    AnimationCurve curveMax; // the curve in Curve mode
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max)
    {
    }

    // `time` is the normalised time for curves, `lerp` the 0..1 random pick between the two bounds.
    float Evaluate(float time, float lerp) const;
    void Reflect(FieldVisitor& v);
};

enum class ParticleSystemGradientMode
{
    Color = 0,        // one colour
    Gradient = 1,     // the gradient at the system's normalised time
    TwoColors = 2,    // a random colour between two
    TwoGradients = 3, // a random colour between two gradients at the normalised time
    RandomColor = 4,  // a random point of the gradient
};

// A particle colour choice.
struct MinMaxGradient
{
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White(); // the colour in Color mode
    Gradient gradientMin;
    Gradient gradientMax; // the gradient in Gradient and RandomColor modes

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color) : colorMax(color) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max)
    {
    }
    MinMaxGradient(const Gradient& gradient) : mode(ParticleSystemGradientMode::Gradient), gradientMax(gradient) {}

    const Color& GetColor() const { return colorMax; }
    Color Evaluate(float time, float lerp) const;
    void Reflect(FieldVisitor& v);
};

// Particles emitted at once at a time of the system's cycle, repeated `cycleCount` times (0: for ever).
struct ParticleBurst
{
    float time = 0.0f;
    int minCount = 30;
    int maxCount = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1.0f;

    void Reflect(FieldVisitor& v);
};

} // namespace engine
