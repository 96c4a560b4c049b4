#pragma once

#include "engine/math/Vector.h"
#include "game/level/Splines/Contracts/SplineMesh.h"

#include <vector>

namespace Quorvane::Splines
{

// A raised plate: the closed outline of the container's first spline, sampled every `_distanceBetweenPoints`,
// filled flat at the container's height and hung with a skirt `_pedestalHeight` deep below its rim. Under 3
// points, or when the outline cannot be triangulated, the mesh it has stays.
class SplinePedestal final : public SplineMesh
{
public:
    static constexpr float MIN_AVIABLE_DISTANCE = 0.3f;
    // A skirt is built only deeper than this.
    static constexpr float MIN_AVIABLE_HEIGHT = 0.1f;

    void Rebuild() override;

    // The outline of the last rebuild, (x, z) in the container's space.
    const std::vector<engine::Vector2>& Points() const { return _points; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void SamplePoints(const engine::SplineContainer& container);

    // [Units: wu] [Limit: >= MIN_AVIABLE_DISTANCE]
    float _distanceBetweenPoints = 1.0f;
    // [Units: wu] downwards from the plate.
    float _pedestalHeight = 1.0f;
    std::vector<engine::Vector2> _points;
};

} // namespace Quorvane::Splines
