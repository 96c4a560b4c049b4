#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Quorvane::Helpers
{

// Orders components by the squared distance of their transform from the origin, nearer first.
class SortComponentsBySquareDistance
{
public:
    void SetPosition(const engine::Vector3& origin) { _origin = origin; }
    int Compare(const engine::Component& x, const engine::Component& y) const;
    bool operator()(const engine::Component* x, const engine::Component* y) const { return Compare(*x, *y) < 0; }

private:
    engine::Vector3 _origin{0.0f};
};

} // namespace Quorvane::Helpers
