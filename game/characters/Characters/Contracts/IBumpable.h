#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Characters
{

class IPositionProvider;

// Something a moving body can bump into.
class IBumpable
{
public:
    virtual ~IBumpable() = default;
    // [Units: world position, wu/s]
    virtual void Bump(const engine::Vector3& bumpPositionSender, const engine::Vector3& bumpVelocity,
                      IPositionProvider* bumpSender) = 0;
};

} // namespace Quorvane::Characters
