/*
 * Leans the spine after each animation pose by combining a slope angle from the movement's last
 * motion with the tilt of a halt. SetNewCharacter has to run before Initialize, because Initialize
 * passes on the movement stored there.
 */
#include "game/characters/Animation/SpineRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::Characters
{

void SpineRotation::SetNewCharacter(Character& character)
{
    _characterMovement.Reset(character.Movement());
}

void SpineRotation::Initialize()
{
    // Ends any earlier subscription first, so a changed character leaves no listener on the old
    // movement.
    _stopAnimation.ClearEvents();
    _stopAnimation.Initialize(_characterMovement.Get());
}

float SpineRotation::SlopeAngle(const engine::Vector3& positionDelta, bool isGrounded)
{
    const engine::Vector3 direction = engine::Vec::Normalized(positionDelta);
    const engine::Vector3 horizontal = engine::Vec::Normalized(engine::Vector3{direction.x, 0.0f, direction.z});
    const float angle = engine::Vec::Angle(direction, horizontal);
    // The angle itself has no sign: a step of (0, -1, 1) gives -45 on the ground but +45 in the
    // air.
    return direction.y < 0.0f && isGrounded ? -angle : angle;
}

void SpineRotation::AfterAnimationUpdate()
{
    const CharacterMovementBase* movement = _characterMovement.Get();
    if (!movement)
        return;
    const float slope = SlopeAngle(movement->PositionDelta(), movement->IsGrounded());
    const engine::Quaternion lean =
        _spineBoneRotation.CalculateBoneRotation(slope) * _stopAnimation.CalculateRotation(engine::Time::DeltaTime());
    // The lean multiplies the bone's present local rotation, so it counts on a fresh pose each
    // frame; without one the leans would pile up.
    if (engine::Transform* spine = _spineBoneRotation.BoneToRotate())
        spine->SetLocalRotation(spine->LocalRotation() * lean);
}

void SpineRotation::OnDestroy()
{
    _stopAnimation.ClearEvents();
}

void SpineRotation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_spineBoneRotation", _spineBoneRotation);
    visitor("_stopAnimation", _stopAnimation);
    visitor("_characterMovement", _characterMovement);
}

} // namespace Quorvane::Characters
