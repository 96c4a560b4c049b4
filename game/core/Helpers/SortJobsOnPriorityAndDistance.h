#pragma once

#include "engine/math/Vector.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane
{

// Ranks world jobs for a worker: higher TotalPriority first, then the nearer job (squared distance of the job's
// object from the origin). A job is anything with TotalPriority() and GetTransform().
class SortJobsOnPriorityAndDistance
{
public:
    void SetPosition(const engine::Vector3& origin) { _origin = origin; }

    // Negative when x comes first, positive when y does, 0 when they rank equal.
    template <class TJob> int Compare(const TJob& x, const TJob& y) const
    {
        const auto px = x.TotalPriority();
        const auto py = y.TotalPriority();
        if (px != py)
            return px > py ? -1 : 1;
        const float dx = Helpers::VectorExtensions::SquareDistance(x.GetTransform().Position(), _origin);
        const float dy = Helpers::VectorExtensions::SquareDistance(y.GetTransform().Position(), _origin);
        return (dx > dy) - (dx < dy);
    }

    // For std::sort over pointers to jobs.
    template <class TJob> bool operator()(const TJob* x, const TJob* y) const { return Compare(*x, *y) < 0; }

private:
    engine::Vector3 _origin{0.0f};
};

} // namespace Quorvane
