#pragma once

#include "game/core/Animations/Contracts/IUberTransformLocalAnimationProvider.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/core/Animations/GenericAnimation.h"

#include <vector>

namespace Quorvane::Core::Animations
{

// Plays a set of transform tweens together and raises AnimationEnded once the last of them has finished.
// Its per-frame work runs only while it plays.
class GenericTransformAnimation : public GenericAnimation, public IUberTransformLocalAnimationProvider
{
public:
    // The first tween, or null when there is none.
    UberTransformLocalAnimation* Animation() override;

    const std::vector<UberTransformLocalAnimation>& TransformAnimations() const { return _transformAnimations; }
    std::vector<UberTransformLocalAnimation>& TransformAnimations() { return _transformAnimations; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void PlayInternal() override;
    void StopInternal() override;
    void InitializeInternal() override;
    void SetDelayInternal(float delay) override;

    void Update() override;

private:
    void OnAnimationEnded(UberTransformLocalAnimation& animation);

    std::vector<UberTransformLocalAnimation> _transformAnimations;
    // Indexes into _transformAnimations of the tweens still running.
    std::vector<int> _activeAnimations;
    int _finishedAnimationsCount = 0;
};

} // namespace Quorvane::Core::Animations
