#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::Environment::PointingArrows
{

// A polyline of 3D points with its segment lengths, sampled by distance from its first point: the ground
// arrows lie along one, and the world map's raid icons travel along one. Fill it with ClearPath, AddPoint for
// each point, then CalculateDistances once. Nothing allocates while it stays within the capacity it was made
// with.
class PointsPath
{
public:
    explicit PointsPath(int capacity);

    // Appends a point; no length is computed until CalculateDistances.
    void AddPoint(const engine::Vector3& point);
    int PointsCount() const { return static_cast<int>(_points.size()); }
    // The point at an index below PointsCount().
    const engine::Vector3& operator[](int index) const { return _points[static_cast<std::size_t>(index)]; }

    // Empties the points and the lengths; the total becomes 0.
    void ClearPath();
    // Appends the length of every segment (point i to point i + 1) and adds it to the total; nothing below two
    // points. It does not clear first, so call it once after the points are in.
    void CalculateDistances();
    float TotalDistance() const { return _totalDistance; }

    // The point `distance` along the path [Units: the points' own] and the unit direction of its segment:
    // true within the path (a distance on a segment boundary belongs to the earlier segment, and a negative
    // one gives the first point); false beyond its end or without segments, giving the last point (the first
    // for a negative distance) and direction (0, 1, 0). A segment of no length (a point repeated, as where two
    // roads meet) gives its point and the zero direction. A path with no point gives the origin.
    bool SamplePointByDistance(float distance, engine::Vector3& position, engine::Vector3& direction) const;
    // The same at `distanceNormalized` times the total length (0 the start, 1 the end); the flag is dropped.
    void SamplePointByDistanceNormalized(float distanceNormalized, engine::Vector3& position,
                                         engine::Vector3& direction) const;

private:
    std::vector<engine::Vector3> _points;
    // Entry i: the length of the segment from point i to point i + 1.
    std::vector<float> _distances;
    float _totalDistance = 0.0f;
};

} // namespace Quorvane::Environment::PointingArrows
