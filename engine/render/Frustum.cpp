#include "engine/render/Frustum.h"

namespace engine
{

Frustum::Frustum(const Matrix4x4& m)
{
    auto row = [&](int r) { return Vector4{m[0][r], m[1][r], m[2][r], m[3][r]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    _planes[0] = r3 + r0;
    _planes[1] = r3 - r0;
    _planes[2] = r3 + r1;
    _planes[3] = r3 - r1;
    _planes[4] = r3 + r2;
    _planes[5] = r3 - r2;
}

bool Frustum::Intersects(const Bounds& b) const
{
    for (const Vector4& p : _planes)
    {
        const Vector3 n{p.x, p.y, p.z};
        const Vector3 far{n.x >= 0 ? b.Max().x : b.Min().x, n.y >= 0 ? b.Max().y : b.Min().y,
                          n.z >= 0 ? b.Max().z : b.Min().z};
        if (glm::dot(n, far) + p.w < 0.0f)
            return false;
    }
    return true;
}

} // namespace engine
