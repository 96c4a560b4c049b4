#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

#include <string>

namespace engine
{
class Animator;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Plays one animator state, stepping the animator by hand; completes after the state's length.
class AnimatorAnimationResult final : public VisualResult
{
public:
    void UpdateVisualAnimation(float deltaTime) override;
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _animationName = "PerformJob";
    // [Units: s]
    float _transitionTime = 0.1f;
    float _passedTime = 0.0f;
    float _animationTime = 0.0f;
};

} // namespace Quorvane::WorldJobs::VisualResults
