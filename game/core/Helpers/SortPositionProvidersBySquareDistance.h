#pragma once

#include "engine/math/Vector.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Helpers
{

// Orders position providers (anything with Position()) by squared distance from the origin, nearer first.
class SortPositionProvidersBySquareDistance
{
public:
    void SetPosition(const engine::Vector3& origin) { _origin = origin; }

    template <class TProvider> int Compare(const TProvider& x, const TProvider& y) const
    {
        const float dx = VectorExtensions::SquareDistance(x.Position(), _origin);
        const float dy = VectorExtensions::SquareDistance(y.Position(), _origin);
        return (dx > dy) - (dx < dy);
    }
    template <class TProvider> bool operator()(const TProvider* x, const TProvider* y) const
    {
        return Compare(*x, *y) < 0;
    }

private:
    engine::Vector3 _origin{0.0f};
};

} // namespace Quorvane::Helpers
