#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/SceneChanger/GlobalGameData.h"

#include <cmath>

namespace Quorvane::Characters
{

void CharacterMovementBase::EnableLogic()
{
    if (_switchingLogic)
        return;
    _switchingLogic = true;
    SetEnabled(true);
    _switchingLogic = false;
    if (!_initialized)
        return;
    OnLogicBecameEnabled();
    _logicBecameEnabled.Invoke(*this);
}

void CharacterMovementBase::DisableLogic()
{
    if (_switchingLogic)
        return;
    _switchingLogic = true;
    SetEnabled(false);
    _switchingLogic = false;
    if (!_initialized)
        return;
    OnLogicBecameDisabled();
    _logicBecameDisabled.Invoke(*this);
}

void CharacterMovementBase::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _movementSpeedMultiplier.SpeedMultiplierChanged.Subscribe(this,
                                                              &CharacterMovementBase::OnMovementSpeedMultiplierChanged);
    _rotationSpeedMultiplier.SpeedMultiplierChanged.Subscribe(this,
                                                              &CharacterMovementBase::OnRotationSpeedMultiplierChanged);
    OnInitialized();
    if (MovementData* data = _movementData.Get())
        SetMovementData(data);
}

void CharacterMovementBase::SetMovementData(MovementData* data)
{
    _movementData.Reset(data);
}

float CharacterMovementBase::ForwardMoveSpeed() const
{
    const MovementData* data = _movementData.Get();
    return data ? data->ForwardMoveSpeed() : 0.0f;
}

void CharacterMovementBase::Construct(Character& character)
{
    OnConstructed(character);
}

void CharacterMovementBase::SetTargetLookAt(const engine::Vector3& position)
{
    engine::Vector3 direction = position - Position();
    direction.y = 0.0f;
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    SetTargetRotation(length < 0.00001f ? engine::Vector3{0.0f} : direction / length);
}

void CharacterMovementBase::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_movementData", _movementData);
    visitor("_rotationMesh", _rotationMesh);
}

void CharacterMovementBase::OnEnable()
{
    EnableLogic();
}

void CharacterMovementBase::OnDisable()
{
    if (!Core::GlobalGameData::IsUnloadingScene())
        DisableLogic();
}

void CharacterMovementBase::OnDestroy()
{
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}

} // namespace Quorvane::Characters
