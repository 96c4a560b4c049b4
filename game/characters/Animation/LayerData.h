#pragma once

#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Characters
{

// The state one animator layer plays, as the driver last asked for it.
struct LayerData
{
    int CurrentAnimationHash = 0;

    // Neither locomotion nor idle: a job, combat or scripted state.
    bool InCustomAnimation() const
    {
        return !Helpers::AnimationsCharacter::IsAnimationMoving(CurrentAnimationHash) &&
               !Helpers::AnimationsCharacter::IsIdleOrNone(CurrentAnimationHash);
    }
};

} // namespace Quorvane::Characters
