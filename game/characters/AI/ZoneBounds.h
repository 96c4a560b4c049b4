#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Quorvane::Characters
{

// A movement-limit zone: a box around its node, axis-aligned in the node's local space.
class ZoneBounds final : public engine::Component
{
public:
    bool ContainsPoint(const engine::Vector3& worldPosition) const;
    // Half sizes of the box. [Units: wu] [Limit: >= 0]
    void SetHalfSize(const engine::Vector3& halfSize) { _halfSize = halfSize; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Vector3 _halfSize{5.0f, 5.0f, 5.0f};
};

} // namespace Quorvane::Characters
