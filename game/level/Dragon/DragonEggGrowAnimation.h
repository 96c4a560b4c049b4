#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Environment::MainCity
{

// The egg's size along its growth: `_minScale` at progress 0 to `_maxScale` at 1, linear on each axis. A growth
// step eases the scale there over `_animationTime`; the component works per frame only while it eases.
class DragonEggGrowAnimation final : public engine::Component
{
public:
    // Sets the scale of the progress at once. Without `_transform` the run stops.
    void Initialize(float normalizedProgress);
    // From the current scale to that of the progress.
    void AnimateTo(float normalizedProgress);

    engine::Vector3 ScaleOf(float normalizedProgress) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _minScale{0.6f};
    engine::Vector3 _maxScale{1.0f};
    // [Units: s] [Limit: >= 0]
    float _animationTime = 0.5f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Helpers::UberTransformLocalAnimation _transformAnimation;
};

} // namespace Quorvane::Environment::MainCity
