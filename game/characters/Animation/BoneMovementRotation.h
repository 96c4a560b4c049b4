#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Animation/BoneRotation.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

#include <vector>

namespace Quorvane::Characters
{

class CharacterDirectionMovement;

// The hero's lean into his turns: after the pose, a chain of bones leans against the turn his direction
// movement still has to make, the first bones up to their clamps and the later ones the rest. Characters with
// another movement get no lean and cost nothing per frame.
class BoneMovementRotation : public engine::Component, public ICharacterDataUser
{
public:
    // Keeps the character's movement when it is a direction movement, else none.
    void SetNewCharacter(Character& character) override;
    // Per-frame work on only with a direction movement.
    void Initialize() override;
    void OnLogicEnabled() override;
    void OnLogicDisabled() override;

    // Leans the chain by the turn still to make (the negated turn is shared out), bone by bone in order: each
    // takes what is left, and what it leans by now is taken off for the next. [Units: degrees]
    void LeanChain(float totalAngleDifference);
    const std::vector<BoneRotation>& BoneRotations() const { return _boneRotations; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;

private:
    engine::Ref<CharacterDirectionMovement> _characterMovement;
    // From the first bone that takes the lean.
    std::vector<BoneRotation> _boneRotations;
};

} // namespace Quorvane::Characters
