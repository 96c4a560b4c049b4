#pragma once

#include "engine/core/Component.h"
#include "engine/splines/Spline.h"

#include <vector>

namespace engine
{

// One or more splines in the space of this component's object, read from content (field `_splines`). The
// plain evaluations take the spline's index (0 when left out) and t as the fraction of its length in the
// container's space, and answer in world space; the spline itself answers in local space.
class SplineContainer final : public Component
{
public:
    int SplineCount() const { return static_cast<int>(_splines.size()); }
    const std::vector<Spline>& Splines() const { return _splines; }
    // The spline at an index below SplineCount(); throws (after a log naming the object) for any other.
    const Spline& GetSpline(int index) const;
    Spline& GetSpline(int index);
    // Appends a spline and returns its index.
    int AddSpline(Spline spline);
    void RemoveSpline(int index);

    bool IsClosed(int splineIndex = 0) const { return GetSpline(splineIndex).Closed(); }

    Vector3 EvaluatePosition(float t) const { return EvaluatePosition(0, t); }
    Vector3 EvaluatePosition(int splineIndex, float t) const;
    // The spline's tangent (see Spline::EvaluateTangent) carried into world space with the object's scale.
    Vector3 EvaluateTangent(float t) const { return EvaluateTangent(0, t); }
    Vector3 EvaluateTangent(int splineIndex, float t) const;
    // A unit up in world space.
    Vector3 EvaluateUp(float t) const { return EvaluateUp(0, t); }
    Vector3 EvaluateUp(int splineIndex, float t) const;
    // All three in world space at once.
    void Evaluate(int splineIndex, float t, Vector3& position, Vector3& tangent, Vector3& up) const;

    // The spline's length in world space (scaled by the object's transform); CalculateLocalLength in the
    // container's own space.
    float CalculateLength(int splineIndex = 0) const;
    float CalculateLocalLength(int splineIndex = 0) const { return GetSpline(splineIndex).GetLength(); }

    // Between the container's space and world space.
    Vector3 LocalToWorld(const Vector3& localPoint) const;
    Vector3 WorldToLocal(const Vector3& worldPoint) const;
    Vector3 LocalToWorldVector(const Vector3& localVector) const;
    Vector3 WorldToLocalVector(const Vector3& worldVector) const;

    void Reflect(FieldVisitor& v) override;

private:
    [[noreturn]] void ThrowBadIndex(int index) const;

    std::vector<Spline> _splines;
};

} // namespace engine
