#pragma once

#include "game/core/Animations/Contracts/IUberTransformLocalAnimationProvider.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/core/Animations/GenericAnimation.h"

#include <vector>

namespace Quorvane::GenericAnimations
{

// Plays a set of transform tweens together and raises AnimationEnded once the last of them has finished.
// Its per-frame work runs only while it plays.
class GenericTransformAnimation : public GenericAnimation, public Core::Animations::IUberTransformLocalAnimationProvider
{
public:
    // The first tween, or null when there is none.
    Helpers::UberTransformLocalAnimation* Animation() override;

    const std::vector<Helpers::UberTransformLocalAnimation>& TransformAnimations() const
    {
        return _transformAnimations;
    }
    std::vector<Helpers::UberTransformLocalAnimation>& TransformAnimations() { return _transformAnimations; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void PlayInternal() override;
    void StopInternal() override;
    void InitializeInternal() override;
    void SetDelayInternal(float delay) override;

    void Update() override;

private:
    void OnAnimationEnded(Helpers::UberTransformLocalAnimation& animation);

    std::vector<Helpers::UberTransformLocalAnimation> _transformAnimations;
    // Indexes into _transformAnimations of the tweens still running.
    std::vector<int> _activeAnimations;
    int _finishedAnimationsCount = 0;
};

} // namespace Quorvane::GenericAnimations
