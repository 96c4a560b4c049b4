/*
 * Keeps one goal, orders the walk to it on entry and polls for arrival, so the goal must be set
 * before the state is entered.
 */
#include "game/characters/AI/Dragon/DragonMoveState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::AI::Dragon
{

void DragonMoveState::SetTargetPositionAndForward(const engine::Vector3& position, const engine::Vector3& facingForward)
{
    // Only stores the goal; the walk order goes out in StateEntered, so a goal changed on the way
    // needs the state entered again.
    _targetPoisiton = position;
    _targetFacingForward = facingForward;
}

void DragonMoveState::StateEntered(DragonAI& dragonAI)
{
    if (Characters::CharacterMovementBase* movement = dragonAI.Movement())
        movement->MoveTo(_targetPoisiton, _targetFacingForward);
}

void DragonMoveState::StateUpdate(DragonAI& dragonAI, float)
{
    const Characters::CharacterMovementBase* movement = dragonAI.Movement();
    // Place and facing must both match; without a movement component the state simply lasts.
    if (movement && movement->IsStandingAtAndFacing(_targetPoisiton, _targetFacingForward))
        dragonAI.StartIdle();
}

void DragonMoveState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_targetPoisiton", _targetPoisiton);
    visitor("_targetFacingForward", _targetFacingForward);
}

} // namespace Quorvane::AI::Dragon
