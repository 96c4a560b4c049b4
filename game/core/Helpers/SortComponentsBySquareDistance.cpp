/*
 * Compares two components by distance from a stored origin, which must stay unchanged while a sort
 * runs.
 */
#include "game/core/Helpers/SortComponentsBySquareDistance.h"

#include "engine/core/Transform.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Helpers
{

int SortComponentsBySquareDistance::Compare(const engine::Component& x, const engine::Component& y) const
{
    const float dx = VectorExtensions::SquareDistance(x.GetTransform().Position(), _origin);
    const float dy = VectorExtensions::SquareDistance(y.GetTransform().Position(), _origin);
    // Equal distances give 0, so neither component sorts before the other.
    return (dx > dy) - (dx < dy);
}

} // namespace Quorvane::Helpers
