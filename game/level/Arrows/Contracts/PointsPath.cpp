/*
 * Stores a polyline and answers where a given distance along it falls, by walking the segment
 * lengths in order. Points come first, then one pass measures the segments and fills the lengths
 * and the total that sampling reads. The normalized sampler scales its input by that total and
 * hands over to the plain one.
 */
#include "game/level/Arrows/Contracts/PointsPath.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace Quorvane::Environment::PointingArrows
{

namespace
{
constexpr float MinSegmentLengthForDirection = 0.00001f;
}

PointsPath::PointsPath(int capacity)
{
    // A negative capacity would become a huge unsigned size, so it counts as 0.
    const std::size_t reserve = capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    _points.reserve(reserve);
    _distances.reserve(reserve);
}

void PointsPath::AddPoint(const engine::Vector3& point)
{
    _points.push_back(point);
}

void PointsPath::ClearPath()
{
    _points.clear();
    _distances.clear();
    _totalDistance = 0.0f;
}

void PointsPath::CalculateDistances()
{
    // Points at 0, 3 and 7 on one axis give lengths 3 and 4 and a total of 7; starting at 1 also
    // makes an empty path do nothing.
    for (std::size_t i = 1; i < _points.size(); ++i)
    {
        const float length = engine::Vec::Distance(_points[i - 1], _points[i]);
        _distances.push_back(length);
        _totalDistance += length;
    }
}

bool PointsPath::SamplePointByDistance(float distance, engine::Vector3& position, engine::Vector3& direction) const
{
    float before = 0.0f;
    // Lengths without both their points (a path filled again without ClearPath) are never walked.
    const std::size_t pairs = _points.empty() ? 0 : _points.size() - 1;
    const std::size_t segments = _distances.size() < pairs ? _distances.size() : pairs;
    for (std::size_t i = 0; i < segments; ++i)
    {
        const float length = _distances[i];
        const float sum = before + length;
        // With lengths 3 and 4, distance 5 passes the first segment (sum 3) and stops in the
        // second (sum 7) at fraction (5 - 3) / 4 = 0.5.
        if (sum >= distance)
        {
            // A segment of no length (a repeated point) would divide 0 by 0: its fraction is 0.
            const float fraction = length > 0.0f ? engine::Mathf::Clamp01((distance - before) / length) : 0.0f;
            const engine::Vector3& a = _points[i];
            const engine::Vector3& b = _points[i + 1];
            position = engine::Vec::LerpUnclamped(a, b, fraction);
            direction = length > MinSegmentLengthForDirection ? (b - a) / length : engine::Vector3{0.0f};
            return true;
        }
        before = sum;
    }

    if (_points.empty())
        position = engine::Vector3{0.0f};
    else
        position = distance < 0.0f ? _points.front() : _points.back();
    direction = engine::Vector3{0.0f, 1.0f, 0.0f};
    return false;
}

void PointsPath::SamplePointByDistanceNormalized(float distanceNormalized, engine::Vector3& position,
                                                 engine::Vector3& direction) const
{
    // Before the lengths are computed the total is 0, so any finite input samples distance 0.
    SamplePointByDistance(distanceNormalized * _totalDistance, position, direction);
}

} // namespace Quorvane::Environment::PointingArrows
