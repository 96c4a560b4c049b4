#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Environment::PointingArrows
{

class PointingArrow;

// Hands out the scene's guidance arrows.
class IArrowCreator
{
public:
    virtual ~IArrowCreator() = default;
    // An arrow placed at once at the pose (world space), its object active; it goes back by its own Release.
    virtual PointingArrow& CreateArrow(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;
};

} // namespace Quorvane::Environment::PointingArrows
