#include "game/characters/Movement/Contracts/MovementData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void MovementData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_walkSpeed", _walkSpeed);
    visitor("_forwardMoveSpeed", _forwardMoveSpeed);
    visitor("_backwardMoveSpeed", _backwardMoveSpeed);
    visitor("_minMoveDistance", _minMoveDistance);
    visitor("_accelerationTime", _accelerationTime);
    visitor("_decelerationTime", _decelerationTime);
    visitor("_targetDirectionOrFacing", _targetDirectionOrFacing);
    visitor("_gravityForce", _gravityForce);
    visitor("_groundedGravityForce", _groundedGravityForce);
    visitor("_rotateSpeed", _rotateSpeed);
    visitor("_rotateSpeedStanding", _rotateSpeedStanding);
}

} // namespace Quorvane::Characters
