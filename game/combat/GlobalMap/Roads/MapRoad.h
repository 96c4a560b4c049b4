#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine
{
class SplineContainer;
}

namespace Quorvane::Environment::PointingArrows
{
class PointsPath;
}

namespace Quorvane::Map::Roads
{

// One road of the world map: a spline joining two map points, sampled once at start into a world-space
// polyline from its start point to its end point. The map object must not move afterwards.
class MapRoad final : public engine::Component
{
public:
    static constexpr float MIN_SAMLE_DISATNCE = 0.02f;

    // Samples the spline every `_sampleDistance` along its length (both ends included) and simplifies the
    // result at `_tolerance`. A missing spline or end point is a configuration error.
    void BuildPoints();
    // Appends every sampled point to the path, from the start point to the end point, or the other way when
    // reversed. No length is computed.
    void AddPointsToPath(Environment::PointingArrows::PointsPath& pointsPath, bool isReverse) const;

    // The map points the road joins; their transforms are the roads graph's nodes.
    engine::Component* StartPoint() const { return _startPoint.Get(); }
    engine::Component* EndPoint() const { return _endPoint.Get(); }
    float TotalLength() const { return _totalLength; }
    const std::vector<engine::Vector3>& Points() const { return _points; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Component> _startPoint;
    engine::Ref<engine::Component> _endPoint;
    float _sampleDistance = 0.1f;
    float _tolerance = 0.025f;
    engine::Ref<engine::SplineContainer> _spline;
    // Not read by the game: the size of the designers' gizmo.
    float _sphereRadius = 0.1f;
    float _totalLength = 0.0f;
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _samples;
};

} // namespace Quorvane::Map::Roads
