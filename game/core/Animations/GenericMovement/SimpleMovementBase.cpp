#include "game/core/Animations/GenericMovement/SimpleMovementBase.h"

#include "engine/core/Transform.h"

namespace Quorvane::Core::Animations::GenericMovement
{

void SimpleMovementBase::Initialize(engine::Transform& transform)
{
    _transform.Reset(&transform);
    OnInitialized(transform);
}

} // namespace Quorvane::Core::Animations::GenericMovement
