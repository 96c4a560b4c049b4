#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Quorvane::Environment::PointingArrows
{

// Placed beside a ground collider: arrows snapped onto that collider lie this far off the hit point, so that they
// show above a surface drawn higher than its collider (water, a raised floor).
class ArrowSurfaceModifier final : public engine::Component
{
public:
    // Added to the ground hit point. [Units: wu]
    const engine::Vector3& ArrowOffset() const { return _arrowOffset; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Vector3 _arrowOffset{0.0f, 1.0f, 0.0f};
};

} // namespace Quorvane::Environment::PointingArrows
