#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/economy/Tiles/Contracts/IAnimation.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Tiles::Animations
{

// One local-transform tween of one transform, built by a setup. Every channel starts off, at the target's
// current local pose; a start or target value setter switches its channel on, a curve setter does not.
class SimpleTransformAnimation final : public engine::Object, public IAnimation
{
public:
    // [Units: s for animationTime]
    SimpleTransformAnimation(engine::Transform& target, float animationTime, bool activateObjectIfDisabled,
                             bool disableOnAnimationEnd, int priority);

    AnimationEvent& AnimationEnded() override { return _animationEnded; }
    int Priority() const override { return _priority; }
    // Sets the delay, routes the tween's end to AnimationEnded and starts the tween, which puts the switched-on
    // channels at their start values at once.
    void Initialize(float delay) override;
    void PlayAnimation() override { _animation.StartAnimation(); }
    void UpdateAnimation(float deltaTime) override { _animation.Update(deltaTime); }
    void SetObjectActive(bool value) override;
    // End values, the activation rule, then AnimationEnded.
    void CompleteImmediate() override { _animation.Finish(); }
    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position);

    void SetPositionCurve(const engine::AnimationCurve& curveXZ, const engine::AnimationCurve& curveY);
    void SetStartPosition(const engine::Vector3& localPosition);
    void SetTargetPosition(const engine::Vector3& localPosition);
    void SetRotationCurve(const engine::AnimationCurve& curve) { _animation.SetRotationCurve(curve); }
    // Stored as Euler degrees, each angle brought into 0 to 360.
    void SetStartRotation(const engine::Quaternion& localRotation);
    void SetTargetRotation(const engine::Quaternion& localRotation);
    void SetScaleCurve(const engine::AnimationCurve& curve) { _animation.SetScaleCurve(curve); }
    void SetStartScale(const engine::Vector3& localScale);
    void SetTargetScale(const engine::Vector3& localScale);

    const Helpers::UberTransformLocalAnimation& Animation() const { return _animation; }

private:
    Helpers::UberTransformLocalAnimation _animation;
    int _priority = 0;
    AnimationEvent _animationEnded;
};

} // namespace Quorvane::Tiles::Animations
