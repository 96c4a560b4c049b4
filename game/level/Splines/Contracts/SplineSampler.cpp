/*
 * Evaluates a spline container and hands back points and road edges in the container's local
 * space. The component's own methods first settle which container to use, then pass it to the
 * static forms, where the sampling is done. The spline meshes skip the component and call the
 * static forms directly, so both routes share the same arithmetic. No samples are stored: each
 * call evaluates the container afresh.
 */
#include "game/level/Splines/Contracts/SplineSampler.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Splines
{

// The lenient lookup: with no container it returns null, where RequireContainer raises a
// configuration error.
engine::SplineContainer* SplineSampler::Container() const
{
    if (engine::SplineContainer* container = m_splineContainer.Get())
        return container;
    return GetComponent<engine::SplineContainer>();
}

// Static so that components other than samplers can use the same lookup, with themselves as
// `owner` and their own field and type name in the error.
engine::SplineContainer& SplineSampler::RequireContainer(const engine::Component& owner,
                                                         const engine::Ref<engine::SplineContainer>& field,
                                                         std::string_view componentType)
{
    engine::SplineContainer* container = field.Get();
    if (!container)
        container = owner.GetComponent<engine::SplineContainer>();
    if (!container)
        Helpers::ThrowMisconfigured(owner, componentType,
                                    "has no spline container (m_splineContainer is empty and its object has none)");
    return *container;
}

engine::SplineContainer& SplineSampler::RequireContainer() const
{
    return RequireContainer(*this, m_splineContainer, "SplineSampler");
}

int SplineSampler::NumSplines() const
{
    return RequireContainer().SplineCount();
}

const engine::Spline& SplineSampler::GetSpline(int index) const
{
    return RequireContainer().GetSpline(index);
}

// Compares addresses, not contents: a copy of one of the container's splines is not found.
bool SplineSampler::HasSpline(const engine::Spline& spline) const
{
    for (const engine::Spline& own : RequireContainer().Splines())
        if (&own == &spline)
            return true;
    return false;
}

engine::Vector3 SplineSampler::SampleSplinePoint(float t) const
{
    return SampleSplinePoint(RequireContainer(), t);
}

void SplineSampler::SampleSplineWidth(int splineIndex, float t, float width, engine::Vector3& p1, engine::Vector3& p2,
                                      engine::Vector3& normal) const
{
    SampleSplineWidth(RequireContainer(), splineIndex, t, width, p1, p2, normal);
}

void SplineSampler::SampleSplineWidth(float t, float width, engine::Vector3& p1, engine::Vector3& p2,
                                      engine::Vector3& normal) const
{
    const engine::SplineContainer& container = RequireContainer();
    // Valid indices end one below the count: with 2 splines, 0 and 1 pass and 2 is an error. A
    // container with no splines fails even for the default 0.
    if (m_splineIndex < 0 || m_splineIndex >= container.SplineCount())
        Helpers::ThrowMisconfigured(*this, "SplineSampler",
                                    "has m_splineIndex " + std::to_string(m_splineIndex) +
                                        " outside its spline container's " + std::to_string(container.SplineCount()) +
                                        " splines");
    SampleSplineWidth(container, m_splineIndex, t, width, p1, p2, normal);
}

// The container evaluates in world space, so the point is brought back to local space, where the
// meshes are built.
engine::Vector3 SplineSampler::SampleSplinePoint(const engine::SplineContainer& container, float t)
{
    return container.WorldToLocal(container.EvaluatePosition(t));
}

// The offset is applied after the conversion to local space, so `width` is a distance in the
// container's space and reaches from the centre to one edge. For a position at the origin, tangent
// (0, 0, 1), up (0, 1, 0) and `width` 3, the cross product is (-1, 0, 0), which puts `p1` at (-3,
// 0, 0) and `p2` at (3, 0, 0).
void SplineSampler::SampleSplineWidth(const engine::SplineContainer& container, int splineIndex, float t, float width,
                                      engine::Vector3& p1, engine::Vector3& p2, engine::Vector3& normal)
{
    engine::Vector3 position, tangent, up;
    container.Evaluate(splineIndex, t, position, tangent, up);
    position = container.WorldToLocal(position);
    const engine::Transform& space = container.GetTransform();
    // Tangent and up are directions, so they take the direction transform; the point transform
    // would mix in the container's position.
    tangent = space.InverseTransformDirection(tangent);
    up = space.InverseTransformDirection(up);
    // Normalised so that the tangent's length, which can vary along a spline, does not alter the
    // road's width. When the result is zero, both edges fall on the centre.
    const engine::Vector3 right = engine::Vec::Normalized(engine::Vec::Cross(tangent, up));
    p1 = position + right * width;
    p2 = position - right * width;
    normal = up;
}

void SplineSampler::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("m_splineContainer", m_splineContainer);
    visitor("m_splineIndex", m_splineIndex);
    visitor("m_time", m_time);
    visitor("m_width", m_width);
}

} // namespace Quorvane::Splines
