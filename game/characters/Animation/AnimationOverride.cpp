/*
 * Builds three shared override sets, each a function-local static made on the first call and
 * returned by reference, so callers get the same object and sets can be told apart by address. The
 * priorities settle conflicts: with sprint and combat both on, Moving becomes Sprinting (5 before
 * 10), while Idle, which sprint does not map, becomes IdleCombat.
 */
#include "game/characters/Animation/AnimationOverride.h"

#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Characters::Animations
{

using Helpers::AnimationsCharacter;

AnimationOverrideData& AnimationOverride::ToSprint()
{
    static AnimationOverrideData set(TO_SPRINT_PRIORITY,
                                     {{AnimationsCharacter::Moving, AnimationsCharacter::Sprinting, 0.3f}});
    return set;
}

AnimationOverrideData& AnimationOverride::ToCombat()
{
    static AnimationOverrideData set(TO_COMBAT_PRIORITY,
                                     {{AnimationsCharacter::Idle, AnimationsCharacter::IdleCombat, 0.3f},
                                      {AnimationsCharacter::Moving, AnimationsCharacter::MovingCombat, 0.15f}});
    return set;
}

AnimationOverrideData& AnimationOverride::ToPushing()
{
    static AnimationOverrideData set(TO_PUSH_PRIORITY,
                                     {{AnimationsCharacter::Idle, AnimationsCharacter::IdlePushing, 0.3f},
                                      {AnimationsCharacter::Moving, AnimationsCharacter::MovingPushing, 0.15f}});
    return set;
}

} // namespace Quorvane::Characters::Animations
