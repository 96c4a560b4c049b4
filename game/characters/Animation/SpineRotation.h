#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Animation/BoneRotation.h"
#include "game/characters/Animation/StopAnimation.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

namespace Quorvane::Characters
{

class CharacterMovementBase;

// The spine's lean after the pose: forward up a slope and back down a grounded one, times the stop tilt when
// the character halts.
class SpineRotation : public engine::Component, public ICharacterDataUser
{
public:
    void SetNewCharacter(Character& character) override;
    // Starts the stop tilt on the movement; a second call does not listen twice.
    void Initialize() override;
    void OnLogicEnabled() override { SetEnabled(true); }
    void OnLogicDisabled() override { SetEnabled(false); }

    // The slope of the last frame's motion: degrees between it and its horizontal part, negative going down
    // on the ground; 0 standing or moving straight up or down. [Units: degrees]
    static float SlopeAngle(const engine::Vector3& positionDelta, bool isGrounded);

    const StopAnimation& GetStopAnimation() const { return _stopAnimation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    BoneRotation _spineBoneRotation;
    StopAnimation _stopAnimation;
    engine::Ref<CharacterMovementBase> _characterMovement;
};

} // namespace Quorvane::Characters
