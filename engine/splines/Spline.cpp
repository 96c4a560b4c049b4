/*
 * Maps a fraction of the spline's length to a segment and its Bézier parameter, then evaluates
 * position, tangent and up there. Evaluate drives this: Locate finds the point through the length
 * tables, GetCurve builds the segment from its knots, and UpAt blends the knots' ups.
 * EnsureLengths fills the mutable tables lazily, so const calls may write them. Whatever changes
 * the knots or the closed flag must call Invalidate, or Locate would go on using old distances.
 */
#include "engine/splines/Spline.h"

#include "engine/core/Log.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

namespace engine
{

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {}

int Spline::CurveCount() const
{
    const int count = Count();
    if (count < 2)
        return 0;
    // Closing adds the segment from the last knot to the first: 4 knots make 3 segments open and 4
    // closed.
    return _closed ? count : count - 1;
}

const BezierKnot& Spline::GetKnot(int index) const
{
    if (index < 0 || index >= Count())
    {
        std::string message =
            "Index out of bounds: spline knot " + std::to_string(index) + " of " + std::to_string(Count());
        Log::Error(message);
        throw std::out_of_range(message);
    }
    return _knots[static_cast<std::size_t>(index)];
}

void Spline::SetKnot(int index, const BezierKnot& knot)
{
    // Throws before anything is written, so a bad index leaves the knots and cached lengths as
    // they were.
    GetKnot(index); // checks the index
    _knots[static_cast<std::size_t>(index)] = knot;
    Invalidate();
}

void Spline::Add(const BezierKnot& knot)
{
    _knots.push_back(knot);
    Invalidate();
}

void Spline::Clear()
{
    _knots.clear();
    Invalidate();
}

void Spline::SetClosed(bool closed)
{
    _closed = closed;
    Invalidate();
}

BezierCurve Spline::GetCurve(int index) const
{
    if (index < 0 || index >= CurveCount())
    {
        std::string message =
            "Index out of bounds: spline segment " + std::to_string(index) + " of " + std::to_string(CurveCount());
        Log::Error(message);
        throw std::out_of_range(message);
    }
    // The modulo wraps only for a closed spline's last segment; an open one's indices stop one
    // knot earlier.
    const std::size_t next = (static_cast<std::size_t>(index) + 1) % _knots.size();
    return BezierCurve::FromKnots(_knots[static_cast<std::size_t>(index)], _knots[next]);
}

void Spline::EnsureLengths() const
{
    if (_lengthsValid)
        return;
    const int curves = CurveCount();
    _sampleDistances.assign(static_cast<std::size_t>(curves) * (SamplesPerCurve + 1), 0.0f);
    // The extra entry holds the total. It exists even with no segments, so back() is valid and
    // gives length 0.
    _curveStarts.assign(static_cast<std::size_t>(curves) + 1, 0.0f);
    float total = 0.0f;
    for (int c = 0; c < curves; ++c)
    {
        const BezierCurve curve = GetCurve(c);
        // Each segment owns a block of SamplesPerCurve + 1 floats in the shared array, with entry
        // i the distance from its start at u = i / SamplesPerCurve.
        float* table = &_sampleDistances[static_cast<std::size_t>(c) * (SamplesPerCurve + 1)];
        Vector3 previous = curve.p0;
        float along = 0.0f;
        table[0] = 0.0f;
        for (int i = 1; i <= SamplesPerCurve; ++i)
        {
            const Vector3 next = curve.Position(static_cast<float>(i) / SamplesPerCurve);
            along += glm::length(next - previous);
            table[i] = along;
            previous = next;
        }
        _curveStarts[static_cast<std::size_t>(c)] = total;
        total += along;
    }
    _curveStarts[static_cast<std::size_t>(curves)] = total;
    _lengthsValid = true;
}

float Spline::GetLength() const
{
    EnsureLengths();
    return _curveStarts.back();
}

// Returns curve -1 when there are fewer than two knots, which Evaluate and UpAt take as "no
// segment". Otherwise it works in two searches: the segment by its start distance, then the sample
// interval inside it. With segment lengths 10 and 20, the starts are 0, 10, 30; t = 0.5 is
// distance 15, so segment 1 at local distance 5.
Spline::CurvePoint Spline::Locate(float t) const
{
    const int curves = CurveCount();
    if (curves == 0)
        return CurvePoint{};
    EnsureLengths();
    // NaN or infinity would pass through the wrap or the searches without giving a usable index.
    if (!std::isfinite(t))
        t = 0.0f;
    // On a closed spline -0.25 becomes 0.75, and 1 becomes 0, the same point as the start.
    t = _closed ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);

    const float total = _curveStarts.back();
    if (total <= 0.0f)
    {
        // Every knot in one place: spread t over the segments by count.
        const float x = t * static_cast<float>(curves);
        // At t = 1, x equals the segment count; the min keeps the last segment, and u comes out as
        // 1.
        const int curve = std::min(static_cast<int>(x), curves - 1);
        return CurvePoint{curve, std::clamp(x - static_cast<float>(curve), 0.0f, 1.0f)};
    }

    const float distance = t * total;
    // The last segment whose start lies at or before the distance.
    const auto starts = _curveStarts.begin();
    // The search leaves out the total entry, so the full distance still falls in the last segment.
    // Where segments of no length share a start, the last of them is taken.
    int curve = static_cast<int>(std::upper_bound(starts, starts + curves, distance) - starts) - 1;
    curve = std::clamp(curve, 0, curves - 1);
    const float local = distance - _curveStarts[static_cast<std::size_t>(curve)];

    const float* table = &_sampleDistances[static_cast<std::size_t>(curve) * (SamplesPerCurve + 1)];
    const float* found = std::lower_bound(table, table + SamplesPerCurve + 1, local);
    int j = static_cast<int>(found - table);
    // A local distance of 0 matches the first sample, which has no earlier one to interpolate
    // from.
    if (j <= 0)
        return CurvePoint{curve, 0.0f};
    // Rounding can put the local distance just past the last sample.
    if (j > SamplesPerCurve)
        return CurvePoint{curve, 1.0f};
    // Here table[j - 1] < local <= table[j]. With j = 5, samples 2 and 4 and local 3, the fraction
    // is 0.5 and u is 4.5 / 64.
    const float span = table[j] - table[j - 1];
    const float fraction = span > 0.0f ? (local - table[j - 1]) / span : 0.0f;
    return CurvePoint{curve, (static_cast<float>(j - 1) + fraction) / SamplesPerCurve};
}

Vector3 Spline::UpAt(const CurvePoint& at, const Vector3& tangent) const
{
    Vector3 up = Vec3::Up;
    if (at.curve < 0)
    {
        if (!_knots.empty())
            up = _knots.front().rotation * Vec3::Up;
    }
    else
    {
        const std::size_t a = static_cast<std::size_t>(at.curve);
        const std::size_t b = (a + 1) % _knots.size();
        // Blended by the Bézier parameter u, not by distance; the result need not be unit length,
        // so it is normalized below.
        up = Vec::LerpUnclamped(_knots[a].rotation * Vec3::Up, _knots[b].rotation * Vec3::Up, at.u);
    }
    const Vector3 direction = Vec::Normalized(tangent);
    // Removes the part of up that lies along the travel direction. Up (0, 1, 0) with direction
    // (0.6, 0.8, 0) leaves (-0.48, 0.36, 0), normalized to (-0.8, 0.6, 0).
    const Vector3 perpendicular = Vec::Normalized(up - direction * glm::dot(up, direction));
    if (perpendicular != Vec3::Zero)
        return perpendicular;
    // Up along the direction of travel (or the blend cancelled out): keep what there is, else world up.
    const Vector3 plain = Vec::Normalized(up);
    return plain != Vec3::Zero ? plain : Vec3::Up;
}

void Spline::Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const
{
    const CurvePoint at = Locate(t);
    if (at.curve < 0)
    {
        position = _knots.empty() ? Vec3::Zero : _knots.front().position;
        tangent = Vec3::Zero;
    }
    else
    {
        const BezierCurve curve = GetCurve(at.curve);
        position = curve.Position(at.u);
        tangent = curve.Derivative(at.u);
    }
    up = UpAt(at, tangent);
}

Vector3 Spline::EvaluatePosition(float t) const
{
    // Computes all three values and keeps one, as do the two methods below; call Evaluate when
    // more than one is needed.
    Vector3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return position;
}

Vector3 Spline::EvaluateTangent(float t) const
{
    Vector3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return tangent;
}

Vector3 Spline::EvaluateUp(float t) const
{
    Vector3 position, tangent, up;
    Evaluate(t, position, tangent, up);
    return up;
}

void Spline::Reflect(FieldVisitor& v)
{
    v("_knots", _knots);
    v("_closed", _closed);
    // Must follow the visits, which may have replaced the knots or the flag.
    Invalidate();
}

} // namespace engine
