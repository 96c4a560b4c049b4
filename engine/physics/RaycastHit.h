#pragma once

#include "engine/math/Vector.h"

namespace engine
{

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray, sweep or overlap query. The collider pointer is valid for the call that filled it in.
struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

} // namespace engine
