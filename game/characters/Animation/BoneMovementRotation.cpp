/*
 * Hands the turn still to be made to a chain of bones after each animation update. SetNewCharacter
 * picks the movement, the enabled state follows whether there is one, and the frame update feeds
 * its angle to LeanChain.
 */
#include "game/characters/Animation/BoneMovementRotation.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"

namespace Quorvane::Characters
{

void BoneMovementRotation::SetNewCharacter(Character& character)
{
    _characterMovement.Reset(dynamic_cast<CharacterDirectionMovement*>(character.Movement()));
}

void BoneMovementRotation::Initialize()
{
    SetEnabled(static_cast<bool>(_characterMovement));
}

void BoneMovementRotation::OnLogicEnabled()
{
    SetEnabled(static_cast<bool>(_characterMovement));
}

void BoneMovementRotation::OnLogicDisabled()
{
    SetEnabled(false);
}

void BoneMovementRotation::LeanChain(float totalAngleDifference)
{
    float remaining = -totalAngleDifference;
    for (BoneRotation& bone : _boneRotations)
    {
        // The angle taken off is the smoothed one, read after the update: for a turn of 90 the
        // first bone is asked for -90, and if it has reached -30 by now, the next is asked for
        // -60.
        bone.UpdateBoneRotation(remaining);
        remaining -= bone.CurrentAngle();
    }
}

void BoneMovementRotation::AfterAnimationUpdate()
{
    if (const CharacterDirectionMovement* movement = _characterMovement.Get())
        LeanChain(movement->TotalAngleDifference());
}

void BoneMovementRotation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_characterMovement", _characterMovement);
    visitor("_boneRotations", _boneRotations);
}

} // namespace Quorvane::Characters
