#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace engine
{
class Spline;
class SplineContainer;
} // namespace engine

namespace Quorvane::Splines
{

// Reads positions and road edges off a spline container, in the container's own space. The static forms serve
// the spline meshes, which name their container themselves; the component's own forms read its fields.
class SplineSampler : public engine::Component
{
public:
    // `m_splineContainer`, or the container on this object when the field is empty; null when neither is.
    engine::SplineContainer* Container() const;
    int NumSplines() const;
    const engine::Spline& GetSpline(int index) const;
    bool HasSpline(const engine::Spline& spline) const;

    // The container's first spline at t [0, 1].
    engine::Vector3 SampleSplinePoint(float t) const;
    // The two edges `width` either side of spline `splineIndex` at t, and its up there.
    void SampleSplineWidth(int splineIndex, float t, float width, engine::Vector3& p1, engine::Vector3& p2,
                           engine::Vector3& normal) const;
    // The same along `m_splineIndex`, which must name one of the container's splines.
    void SampleSplineWidth(float t, float width, engine::Vector3& p1, engine::Vector3& p2,
                           engine::Vector3& normal) const;

    static engine::Vector3 SampleSplinePoint(const engine::SplineContainer& container, float t);
    // right = normalise(tangent x up) (zero on a spline with no direction there); p1 = position + right x width,
    // p2 = position - right x width.
    static void SampleSplineWidth(const engine::SplineContainer& container, int splineIndex, float t, float width,
                                  engine::Vector3& p1, engine::Vector3& p2, engine::Vector3& normal);

    // `field`'s container, or the one on `owner`'s object when the field is empty; a configuration error naming
    // `componentType` when neither is there.
    static engine::SplineContainer& RequireContainer(const engine::Component& owner,
                                                     const engine::Ref<engine::SplineContainer>& field,
                                                     std::string_view componentType);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::SplineContainer& RequireContainer() const;

    engine::Ref<engine::SplineContainer> m_splineContainer;
    // [Limit: 0 .. the container's spline count - 1]
    int m_splineIndex = 0;
    // Preview values of the editor. [Limit: 0 .. 1] and [Units: wu]
    float m_time = 0.0f;
    float m_width = 0.0f;
};

} // namespace Quorvane::Splines
