#pragma once

#include "engine/core/Component.h"

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

// A looping effect that runs while a timed state is worked; the state starts, speeds up and stops it.
class UninterruptedAnimation : public engine::Component
{
public:
    virtual void Initialize() = 0;
    virtual void ResetAnimation() = 0;
    virtual void PlayAnimation() = 0;
    virtual void StopAnimation() = 0;
    // [Units: times the authored speed]
    virtual void SetAnimationSpeedMultiplier(float speedMultiplier) = 0;
};

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
