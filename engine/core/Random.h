#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <random>

namespace engine
{

// Every random draw goes through here; the engine owns the generator, so tests seed it.
class Random
{
public:
    static void InitState(std::uint32_t seed);
    // Both ends included.
    static float Range(float min, float max);
    // The maximum excluded; `min` when max <= min.
    static int Range(int min, int max);
    // In [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    using Generator = std::mt19937;
};

} // namespace engine
