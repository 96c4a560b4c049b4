/*
 * Holds several splines on one object and answers queries about them in world space. Each query
 * picks a spline by index, evaluates it in local space and passes the result through the object's
 * Transform. Since t is resolved by the spline itself, it remains a fraction of local length, so
 * under uneven scale evenly spaced t need not be evenly spaced in the world.
 */
#include "engine/splines/SplineContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

#include <stdexcept>
#include <string>

namespace engine
{

void SplineContainer::ThrowBadIndex(int index) const
{
    std::string message = "SplineContainer on '" + GetGameObject().Name() + "' has no spline " + std::to_string(index) +
                          " (it holds " + std::to_string(SplineCount()) + ")";
    Log::Error(message, this);
    throw std::out_of_range(message);
}

const Spline& SplineContainer::GetSpline(int index) const
{
    if (index < 0 || index >= SplineCount())
        ThrowBadIndex(index);
    return _splines[static_cast<std::size_t>(index)];
}

// The reference points into the vector, so adding or removing splines can invalidate it. Edits
// through it go to the spline's own methods, which drop its cached lengths.
Spline& SplineContainer::GetSpline(int index)
{
    if (index < 0 || index >= SplineCount())
        ThrowBadIndex(index);
    return _splines[static_cast<std::size_t>(index)];
}

int SplineContainer::AddSpline(Spline spline)
{
    _splines.push_back(std::move(spline));
    return SplineCount() - 1;
}

// Splines after the removed one move down an index, so indices held for them must be adjusted.
void SplineContainer::RemoveSpline(int index)
{
    GetSpline(index); // checks the index
    _splines.erase(_splines.begin() + index);
}

void SplineContainer::Evaluate(int splineIndex, float t, Vector3& position, Vector3& tangent, Vector3& up) const
{
    // The outputs first receive local values, which the lines below overwrite with world ones.
    GetSpline(splineIndex).Evaluate(t, position, tangent, up);
    const Transform& transform = GetTransform();
    position = transform.TransformPoint(position);
    tangent = transform.TransformVector(tangent);
    const Vector3 worldUp = Vec::Normalized(transform.TransformDirection(up));
    // A transform that collapses the up vector to zero gives world up instead.
    up = worldUp != Vec3::Zero ? worldUp : Vec3::Up;
}

Vector3 SplineContainer::EvaluatePosition(int splineIndex, float t) const
{
    return GetTransform().TransformPoint(GetSpline(splineIndex).EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(int splineIndex, float t) const
{
    return GetTransform().TransformVector(GetSpline(splineIndex).EvaluateTangent(t));
}

Vector3 SplineContainer::EvaluateUp(int splineIndex, float t) const
{
    // Goes through Evaluate so that the normalizing and the fallback to world up apply here too.
    Vector3 position, tangent, up;
    Evaluate(splineIndex, t, position, tangent, up);
    return up;
}

// Measured anew on each call, because the spline's cached lengths are local and uneven scale has
// no single factor to convert them. With scale (2, 1, 1), a straight segment of 10 along x counts
// 20, while one along y stays 10. Transforming the control points before measuring accounts for
// this.
float SplineContainer::CalculateLength(int splineIndex) const
{
    const Spline& spline = GetSpline(splineIndex);
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    float length = 0.0f;
    for (int c = 0; c < spline.CurveCount(); ++c)
        length += spline.GetCurve(c).Transformed(toWorld).ApproximateLength(Spline::SamplesPerCurve);
    return length;
}

Vector3 SplineContainer::LocalToWorld(const Vector3& localPoint) const
{
    return GetTransform().TransformPoint(localPoint);
}

Vector3 SplineContainer::WorldToLocal(const Vector3& worldPoint) const
{
    return GetTransform().InverseTransformPoint(worldPoint);
}

Vector3 SplineContainer::LocalToWorldVector(const Vector3& localVector) const
{
    return GetTransform().TransformVector(localVector);
}

Vector3 SplineContainer::WorldToLocalVector(const Vector3& worldVector) const
{
    return GetTransform().InverseTransformVector(worldVector);
}

void SplineContainer::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_splines", _splines);
}

} // namespace engine
