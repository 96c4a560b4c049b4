#pragma once

#include "engine/math/Vector.h"
#include "game/core/Helpers/VectorExtensions.h"

#include <iterator>
#include <ranges>

namespace Quorvane::Helpers
{

class TransformUtils
{
public:
    // The item (a pointer or Ref to something with Position()) nearest to `position` by squared 3D distance;
    // the first of equally near items wins; an empty (null) item for an empty collection.
    template <class Range> static auto ClosestTo(const Range& items, const engine::Vector3& position)
    {
        using Item = std::ranges::range_value_t<Range>;
        Item best{};
        bool any = false;
        float bestDistance = 0.0f;
        for (const auto& item : items)
        {
            const float distance = VectorExtensions::SquareDistance(item->Position(), position);
            if (!any || distance < bestDistance)
            {
                best = item;
                bestDistance = distance;
                any = true;
            }
        }
        return best;
    }
};

} // namespace Quorvane::Helpers
