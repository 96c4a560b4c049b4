#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace Quorvane
{

// A cart's visual body: it tilts into the pushed pose and back to rest. It works per frame only while it tilts.
class CartBody final : public engine::Component
{
public:
    // Once: prepares the tilt on the body's own transform and leaves the body idle; later calls do nothing.
    void Initialize();
    // Each tilts from wherever the body stands, restarting a tilt under way.
    void AnimateToEquipped();
    void AnimateToRest();

    bool IsAnimating() const { return Enabled(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void AnimateTo(const engine::Vector3& rotation, float time, const engine::AnimationCurve& curve);

    // Local Euler angles. [Units: deg]
    engine::Vector3 _restRotation{0.0f};
    // [Units: s] [Limit: > 0]
    float _toRestAnimationTime = 0.5f;
    engine::AnimationCurve _toRestAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Local Euler angles. [Units: deg]
    engine::Vector3 _equippedRotation{0.0f};
    // [Units: s] [Limit: > 0]
    float _toEquippedAnimationTime = 0.7f;
    engine::AnimationCurve _toEquippedAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    Helpers::UberTransformLocalAnimation _animation;
    bool _initialized = false;
};

} // namespace Quorvane
