#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"

#include <string>

namespace engine
{
class Animator;
}

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

// An animator state that runs while a timed state is worked and freezes in its pose when stopped; reset shows
// its first frame.
class UninterruptedAnimatorAnimation final : public UninterruptedAnimation
{
public:
    void Initialize() override {}
    void ResetAnimation() override;
    void PlayAnimation() override;
    void StopAnimation() override;
    void SetAnimationSpeedMultiplier(float speedMultiplier) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _animationStateName;
};

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
