/*
 * Draws every random value from the current engine's generator, so the same seed followed by the
 * same calls repeats the sequence. The float shapes are built on Value, while the integer range
 * uses the generator directly.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"

#include <cmath>

namespace engine
{

namespace
{
Random::Generator& G()
{
    return Engine::Current().RandomGenerator();
}
} // namespace

void Random::InitState(std::uint32_t seed)
{
    G().seed(seed);
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    std::uint32_t bits = G()() >> 8;
    return static_cast<float>(bits) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int max)
{
    // Also keeps max - 1 below from overflowing or falling under min; Range(0, 3) gives 0, 1 or 2.
    if (max <= min)
        return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(G());
}

Vector2 Random::InsideUnitCircle()
{
    for (;;)
    {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the square's corners are redrawn to keep the spread even; about 79% pass, so
        // the number of draws varies.
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere()
{
    for (;;)
    {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Vec::SqrMagnitude(p) <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;)
    {
        Vector3 p = InsideUnitSphere();
        float m = Vec::Magnitude(p);
        // Too close to the centre, the division would blow up rounding errors or divide by zero.
        if (m > 1e-4f)
            return p / m;
    }
}

Quaternion Random::RotationUniform()
{
    // Shoemake's method: uniform over all rotations.
    float u1 = Value(), u2 = Value() * 2.0f * 3.14159265f, u3 = Value() * 2.0f * 3.14159265f;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    // The squares sum to (1 - u1) + u1 = 1, so the quaternion has unit length.
    return Quaternion{a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)};
}

} // namespace engine
