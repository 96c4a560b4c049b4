#pragma once

#include "game/characters/Animation/AnimationType.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"

#include <span>
#include <string>
#include <string_view>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{

class Character;
namespace Animations
{
class CharacterAnimator;
}

// A designer-set reference to a character animation by name, set on jobs, benches and scripted pieces.
class CharacterCustomAnimation
{
public:
    const std::string& JobAnimationName() const { return _animationName; }
    int JobAnimationHash() const;
    // The upper body for upper-body job animations, else the full body.
    CharacterAnimationLayer AnimationLayer() const;
    // The names the editor offers for the type.
    std::span<const std::string_view> AnimationsList() const;

    void PlayAnimationFor(Animations::CharacterAnimator& animator) const;
    // Nothing for a character without an animator driver.
    void PlayAnimationFor(Character& character) const;
    // "None" on the animation's layer.
    void PlayNoneAnimationFor(Animations::CharacterAnimator& animator) const;
    void PlayNoneAnimationFor(Character& character) const;
    bool IsSameAnimation(int animationHash) const;

    void Reflect(engine::FieldVisitor& visitor);

private:
    AnimationType _animationType = AnimationType::JobAnimations;
    std::string _animationName = "None";
};

} // namespace Quorvane::Characters
