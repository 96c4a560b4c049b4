#include "game/characters/Movement/CharacterDirectionMovement.h"

namespace Quorvane::Characters
{

void CharacterDirectionMovement::SetMoveDirection(const engine::Vector3& direction)
{
    if (!IsActiveAndEnabled())
        return;
    _moveDirection = direction;
}

} // namespace Quorvane::Characters
