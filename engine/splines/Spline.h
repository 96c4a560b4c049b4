#pragma once

#include "engine/splines/BezierCurve.h"
#include "engine/splines/BezierKnot.h"

#include <vector>

namespace engine
{

class FieldVisitor;

// A cubic Bézier spline through its knots, open or closed (the last knot joined back to the first), in its
// container's space. Every evaluation takes t as the fraction of the spline's length [0, 1]: t = 0.5 is
// halfway along by distance, whatever the knots' spacing, so evenly spaced t give evenly spaced points. An
// open spline clamps t to [0, 1]; a closed one wraps it. Lengths are measured along 64 chords per segment,
// cached on first use and measured again after any change.
//
// Degenerate splines evaluate without failing: no knot gives the origin, one knot its position; both have
// length 0, tangent zero and the knot's up (world up without a knot).
class Spline
{
public:
    static constexpr int SamplesPerCurve = 64;

    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

    int Count() const { return static_cast<int>(_knots.size()); }
    // Segments between knots: Count() - 1 when open, Count() when closed, 0 below two knots.
    int CurveCount() const;
    const std::vector<BezierKnot>& Knots() const { return _knots; }
    // The knot at an index below Count(); throws (after a log) for any other index.
    const BezierKnot& GetKnot(int index) const;
    void SetKnot(int index, const BezierKnot& knot);
    void Add(const BezierKnot& knot);
    void Clear();

    bool Closed() const { return _closed; }
    void SetClosed(bool closed);

    // The segment from knot `index` to the next (to knot 0 after the last, when closed).
    BezierCurve GetCurve(int index) const;
    float GetLength() const;

    Vector3 EvaluatePosition(float t) const;
    // The derivative along the segment's own Bézier parameter at t (as the curve's control points give it):
    // its direction is the direction of travel; normalise it for a unit direction. Zero where the segment
    // has no speed (a zero tangent at a knot).
    Vector3 EvaluateTangent(float t) const;
    // A unit up: the knots' ups blended along the segment, made perpendicular to the direction of travel.
    Vector3 EvaluateUp(float t) const;
    // The three at once.
    void Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const;

    // Reading or writing the fields through a visitor drops the cached lengths.
    void Reflect(FieldVisitor& v);

private:
    struct CurvePoint
    {
        int curve = -1;
        float u = 0.0f;
    };

    CurvePoint Locate(float t) const;
    Vector3 UpAt(const CurvePoint& at, const Vector3& tangent) const;
    void EnsureLengths() const;
    void Invalidate() { _lengthsValid = false; }

    std::vector<BezierKnot> _knots;
    bool _closed = false;

    // Per segment, SamplesPerCurve + 1 distances from the segment's start; then the distance at each
    // segment's start along the spline (one more entry: the total).
    mutable std::vector<float> _sampleDistances;
    mutable std::vector<float> _curveStarts;
    mutable bool _lengthsValid = false;
};

} // namespace engine
