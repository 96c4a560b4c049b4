/*
 * Resolves an authored animation name and type into the hash and layer that the animator driver
 * takes, and plays or clears the animation there. Playing and clearing derive the layer from the
 * same type, so a clear reaches the layer the play used. The hash is looked up from the name at
 * each call, so nothing here goes stale when the name changes.
 */
#include "game/characters/Animation/CharacterCustomAnimation.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Characters
{

using Helpers::AnimationsCharacter;

int CharacterCustomAnimation::JobAnimationHash() const
{
    return AnimationsCharacter::GetHash(_animationName);
}

CharacterAnimationLayer CharacterCustomAnimation::AnimationLayer() const
{
    return _animationType == AnimationType::JobUpperBodyAnimaions ? CharacterAnimationLayer::UpperBody
                                                                  : CharacterAnimationLayer::FullBody;
}

std::span<const std::string_view> CharacterCustomAnimation::AnimationsList() const
{
    // JobAnimations leaves the switch and shares the last return with any value outside the
    // enumerators, so every path yields a list.
    switch (_animationType)
    {
    case AnimationType::CustomAnimations: return AnimationsCharacter::CustomAnimations;
    case AnimationType::JobUpperBodyAnimaions: return AnimationsCharacter::JobBodyTopAnimations;
    case AnimationType::JobAnimations: break;
    }
    return AnimationsCharacter::JobAnimations;
}

void CharacterCustomAnimation::PlayAnimationFor(Animations::CharacterAnimator& animator) const
{
    // A multiplier of 1 leaves the driver's cross-fade time unscaled.
    animator.PlayCustomAnimation(JobAnimationHash(), AnimationLayer(), 1.0f);
}

void CharacterCustomAnimation::PlayAnimationFor(Character& character) const
{
    if (Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
        PlayAnimationFor(*animator);
}

void CharacterCustomAnimation::PlayNoneAnimationFor(Animations::CharacterAnimator& animator) const
{
    animator.PlayCustomAnimation(AnimationsCharacter::NoneAnimation, AnimationLayer(), 1.0f);
}

void CharacterCustomAnimation::PlayNoneAnimationFor(Character& character) const
{
    if (Animations::CharacterAnimator* animator = character.GetCharacterAnimator())
        PlayNoneAnimationFor(*animator);
}

bool CharacterCustomAnimation::IsSameAnimation(int animationHash) const
{
    // Compares hashes, so a caller can pass the active state hash that an animator reports.
    return JobAnimationHash() == animationHash;
}

void CharacterCustomAnimation::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_animationType", _animationType);
    visitor("_animationName", _animationName);
}

} // namespace Quorvane::Characters
