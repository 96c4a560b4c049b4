/*
 * Wraps a single tween as a visual result: Play starts it, updates advance it, and the end action
 * set in OnInitialized raises completion.
 */
#pragma once

#include "game/core/Animations/Contracts/IUberTransformLocalAnimationProvider.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::WorldJobs::VisualResults
{

// Plays one authored tween; completes when it ends.
class GenericAnimationResult final : public VisualResult, public Core::Animations::IUberTransformLocalAnimationProvider
{
public:
    void UpdateVisualAnimation(float deltaTime) override { _animation.Update(deltaTime); }
    void Play() override { _animation.StartAnimation(); }
    // Points at a member, so it is never null but is valid only as long as this result lives.
    Helpers::UberTransformLocalAnimation* Animation() override { return &_animation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    Helpers::UberTransformLocalAnimation _animation;
};

} // namespace Quorvane::WorldJobs::VisualResults
