#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::SpendZones
{

// What a worker reads of a spend zone it carries resources to.
class IResourceSpendZone
{
public:
    virtual ~IResourceSpendZone() = default;

    // The interaction zone's working point, where a payer stands. [Units: wu]
    virtual engine::Vector3 InteractionZonePosition() const = 0;
};

} // namespace Quorvane::SpendZones
