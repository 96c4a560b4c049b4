#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/EngineModule.h"

namespace engine
{

class Animator;
class TwoBoneIKConstraint;

// Steps every enabled animator with the scaled frame time at FramePhase::Animation, then applies the enabled
// IK constraints to the fresh poses, before the components' after-animation work.
class AnimationSystem final : public EngineModule
{
public:
    AnimationSystem();

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    void AddAnimator(Animator& animator);
    void RemoveAnimator(Animator& animator);
    void AddConstraint(TwoBoneIKConstraint& constraint);
    void RemoveConstraint(TwoBoneIKConstraint& constraint);

    std::size_t AnimatorCount() const { return _animators.Size(); }

private:
    ActiveList<Animator> _animators;
    ActiveList<TwoBoneIKConstraint> _constraints;
};

} // namespace engine
