#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Characters
{

// Something with a place in the world that others look at, walk to or sort by distance.
class IPositionProvider
{
public:
    virtual ~IPositionProvider() = default;
    // World position. [Units: wu]
    virtual engine::Vector3 Position() const = 0;
};

} // namespace Quorvane::Characters
