/*
 * Takes six clip planes out of a view-projection matrix and rejects boxes that lie wholly behind
 * one of them.
 */
#include "engine/render/Frustum.h"

namespace engine
{

Frustum::Frustum(const Matrix4x4& m)
{
    auto row = [&](int r) { return Vector4{m[0][r], m[1][r], m[2][r], m[3][r]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Clip space keeps x between -w and w, so w + x and w - x are never negative inside; y and z
    // work alike. The planes stay unnormalised because only the sign is tested.
    _planes[0] = r3 + r0;
    _planes[1] = r3 - r0;
    _planes[2] = r3 + r1;
    _planes[3] = r3 - r1;
    _planes[4] = r3 + r2;
    _planes[5] = r3 - r2;
    for (int i = 0; i < 6; ++i)
        _absNormals[i] = glm::abs(Vector3{_planes[i]});
}

bool Frustum::Intersects(const Bounds& b) const
{
    // The box's corner farthest along a plane's normal lies |n|·extents beyond its centre.
    for (int i = 0; i < 6; ++i)
    {
        const Vector4& p = _planes[i];
        const Vector3& a = _absNormals[i];
        const float centre = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z;
        const float reach = a.x * b.extents.x + a.y * b.extents.y + a.z * b.extents.z;
        if (centre + reach + p.w < 0.0f)
            return false;
    }
    return true;
}

} // namespace engine
