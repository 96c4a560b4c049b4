#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine
{

// The six planes of a view-projection matrix, for testing boxes against what a camera sees.
class Frustum
{
public:
    Frustum() = default;
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane (a box near a corner may pass).
    bool Intersects(const Bounds& bounds) const;

private:
    Vector4 _planes[6]{};
    Vector3 _absNormals[6]{};
};

} // namespace engine
