/*
 * Reaches the transform and the rigidbody behind a query hit through its collider, null without
 * one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine
{

Transform* RaycastHit::GetTransform() const
{
    return collider ? &collider->GetTransform() : nullptr;
}
Rigidbody* RaycastHit::GetRigidbody() const
{
    return collider ? collider->AttachedRigidbody() : nullptr;
}

} // namespace engine
