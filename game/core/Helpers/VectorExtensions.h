#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Helpers
{

// Vector helpers; the XZ forms ignore height.
class VectorExtensions
{
public:
    // A random unit direction on the ground plane; zero in the rare case that it can't be normalised.
    static engine::Vector3 RandomDirectionXZ();
    static float AverageOfComponents(const engine::Vector3& vector);
    // Uniform between range.x and range.y, both included.
    static float AsRandomRange(const engine::Vector2& range);
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 Scale(const engine::Vector3& value, const engine::Vector3& scaler);
    static float SquareDistance(const engine::Vector3& from, const engine::Vector3& to);
    static float SquareDistanceXZ(const engine::Vector3& from, const engine::Vector3& to);
};

} // namespace Quorvane::Helpers
