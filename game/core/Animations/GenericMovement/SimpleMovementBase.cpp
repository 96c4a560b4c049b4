/*
 * Binds the transform before calling the subclass hook, so MovedTransform already returns it
 * inside OnInitialized.
 */
#include "game/core/Animations/GenericMovement/SimpleMovementBase.h"

#include "engine/core/Transform.h"

namespace Quorvane::Environment::SimpleMovement
{

void SimpleMovementBase::Initialize(engine::Transform& transform)
{
    _transform.Reset(&transform);
    OnInitialized(transform);
}

} // namespace Quorvane::Environment::SimpleMovement
