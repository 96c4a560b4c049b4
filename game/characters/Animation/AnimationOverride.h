#pragma once

#include "game/characters/Animation/AnimationOverrideData.h"

namespace Quorvane::Characters::Animations
{

// The game's override sets, shared by every character.
class AnimationOverride
{
public:
    static constexpr int TO_SPRINT_PRIORITY = 5;
    static constexpr int TO_COMBAT_PRIORITY = 10;
    static constexpr int TO_PUSH_PRIORITY = 20;

    // "Moving" to "Sprinting".
    static AnimationOverrideData& ToSprint();
    // "Idle" to "Idle_Combat", "Moving" to "Moving_Combat".
    static AnimationOverrideData& ToCombat();
    // "Idle" to "IdlePushing", "Moving" to "MovingPushing".
    static AnimationOverrideData& ToPushing();
};

} // namespace Quorvane::Characters::Animations
