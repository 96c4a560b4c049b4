#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace engine
{

class FieldVisitor;

// A pose of a transform track's object at one time, in its parent's space. Content writes the rotation as Euler
// degrees. Either part may be left out, the same in every key of a track: that part is then not animated.
struct TimelineTransformKey
{
    double time = 0.0; // [Limit: >= 0] [Units: s]
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;

    void Reflect(FieldVisitor& v);
};

} // namespace engine
