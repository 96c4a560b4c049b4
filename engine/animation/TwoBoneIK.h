#pragma once

#include "engine/math/Vector.h"

namespace engine
{

class Transform;

// Bends a root-mid-tip chain (upper arm, forearm, hand) so that the tip reaches `targetPosition`, in world
// space. A target out of reach straightens the chain toward it; the hint, when given, picks the side the mid
// joint bends to. Weights blend from the chain's pose (0) to the solved one (1).
struct TwoBoneIK
{
    struct Settings
    {
        float positionWeight = 1.0f;
        float rotationWeight = 0.0f; // the tip takes `targetRotation` by this much
        float hintWeight = 1.0f;
    };

    static void Solve(Transform& root, Transform& mid, Transform& tip, const Vector3& targetPosition,
                      const Quaternion& targetRotation, const Vector3* hintPosition, const Settings& settings);
};

} // namespace engine
