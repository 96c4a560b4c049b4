#include "game/core/Helpers/VectorExtensions.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Quorvane::Helpers
{

engine::Vector3 VectorExtensions::RandomDirectionXZ()
{
    const engine::Vector3 onSphere = engine::Random::OnUnitSphere();
    const engine::Vector3 flat{onSphere.x, 0.0f, onSphere.y};
    const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
    if (!(length > 0.00001f))
        return engine::Vector3{0.0f};
    return flat / length;
}

float VectorExtensions::AverageOfComponents(const engine::Vector3& vector)
{
    return (vector.x + vector.y + vector.z) / 3.0f;
}

float VectorExtensions::AsRandomRange(const engine::Vector2& range)
{
    return engine::Random::Range(range.x, range.y);
}

float VectorExtensions::DistanceXZ(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::sqrt(SquareDistanceXZ(a, b));
}

engine::Vector3 VectorExtensions::Scale(const engine::Vector3& value, const engine::Vector3& scaler)
{
    return value * scaler;
}

float VectorExtensions::SquareDistance(const engine::Vector3& from, const engine::Vector3& to)
{
    const engine::Vector3 d = to - from;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float VectorExtensions::SquareDistanceXZ(const engine::Vector3& from, const engine::Vector3& to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return dx * dx + dz * dz;
}

} // namespace Quorvane::Helpers
