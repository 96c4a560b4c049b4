#include "engine/animation/TwoBoneIK.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float Epsilon = 1e-5f;

// The angle opposite side `a` of a triangle with sides a, b, c (radians).
float TriangleAngle(float a, float b, float c)
{
    if (b < Epsilon || c < Epsilon)
        return 0.0f;
    const float cosine = std::clamp((b * b + c * c - a * a) / (2.0f * b * c), -1.0f, 1.0f);
    return std::acos(cosine);
}
} // namespace

void TwoBoneIK::Solve(Transform& root, Transform& mid, Transform& tip, const Vector3& targetPosition,
                      const Quaternion& targetRotation, const Vector3* hintPosition, const Settings& settings)
{
    const float positionWeight = Mathf::Clamp01(settings.positionWeight);
    const float rotationWeight = Mathf::Clamp01(settings.rotationWeight);
    const Quaternion tipRotation = tip.Rotation();
    const Vector3 a = root.Position();
    const Vector3 b = mid.Position();
    const Vector3 c = tip.Position();
    const Vector3 target = Vec::LerpUnclamped(c, targetPosition, positionWeight);

    const Vector3 ab = b - a;
    const Vector3 bc = c - b;
    const float abLength = Vec::Magnitude(ab);
    const float bcLength = Vec::Magnitude(bc);
    const float acLength = Vec::Distance(a, c);
    // Just short of full reach, so that the bend axis stays defined.
    const float atLength = std::clamp(Vec::Distance(a, target), Epsilon, (abLength + bcLength) * 0.99999f);

    if (abLength > Epsilon && bcLength > Epsilon && positionWeight > 0.0f)
    {
        // Bend the mid joint until the root-tip distance equals the root-target distance.
        const float oldAngle = TriangleAngle(acLength, abLength, bcLength);
        const float newAngle = TriangleAngle(atLength, abLength, bcLength);
        Vector3 axis = Vec::Cross(ab, bc);
        if (Vec::SqrMagnitude(axis) < Epsilon * Epsilon)
        {
            // A straight chain bends toward the hint, else about any axis across it.
            if (hintPosition)
                axis = Vec::Cross(*hintPosition - a, bc);
            if (Vec::SqrMagnitude(axis) < Epsilon * Epsilon)
                axis = Vec::Cross(bc, std::fabs(Vec::Normalized(bc).y) < 0.99f ? Vec3::Up : Vec3::Forward);
        }
        axis = Vec::Normalized(axis);
        const Quaternion bend = glm::angleAxis(oldAngle - newAngle, axis);
        mid.SetRotation(Quat::Normalize(bend * mid.Rotation()));

        // Turn the whole chain so that the tip points at the target.
        const Vector3 ac = tip.Position() - a;
        const Vector3 at = target - a;
        if (Vec::SqrMagnitude(ac) > Epsilon * Epsilon && Vec::SqrMagnitude(at) > Epsilon * Epsilon)
            root.SetRotation(Quat::Normalize(Quat::FromToRotation(ac, at) * root.Rotation()));

        // Roll the chain about the root-target line so that the mid joint faces the hint.
        if (hintPosition && settings.hintWeight > 0.0f)
        {
            const Vector3 acNow = tip.Position() - a;
            const float length = Vec::Magnitude(acNow);
            if (length > Epsilon)
            {
                const Vector3 axisDir = acNow / length;
                const Vector3 toMid = mid.Position() - a;
                const Vector3 toHint = *hintPosition - a;
                const Vector3 midProjected = toMid - axisDir * Vec::Dot(toMid, axisDir);
                const Vector3 hintProjected = toHint - axisDir * Vec::Dot(toHint, axisDir);
                if (Vec::SqrMagnitude(midProjected) > Epsilon * Epsilon &&
                    Vec::SqrMagnitude(hintProjected) > Epsilon * Epsilon)
                {
                    const Quaternion roll = Quat::FromToRotation(midProjected, hintProjected);
                    const Quaternion weighted = Quat::Slerp(Quat::Identity, roll, Mathf::Clamp01(settings.hintWeight));
                    root.SetRotation(Quat::Normalize(weighted * root.Rotation()));
                }
            }
        }
    }
    tip.SetRotation(Quat::Slerp(tipRotation, targetRotation, rotationWeight));
}

} // namespace engine
