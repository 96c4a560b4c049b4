#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/economy/Tiles/Animations/AnimationType.h"
#include "game/economy/Tiles/Contracts/IAnimationsGroupProvider.h"

#include <memory>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Tiles::Animations
{

class SimpleTransformAnimation;

// Builds one transform tween per transform it covers (its direct children, or itself), each from the
// transform's own local pose moved by the setup's offsets and factors. A channel whose offsets are all zero (or
// factors all one) stays off, so the tween leaves it untouched.
class SimpleTransformAnimationSetup : public engine::Component, public IAnimationsGroupProvider
{
public:
    static constexpr engine::Vector3 DEFAULT_SCALE_MULTIPLYER{1.0f, 1.0f, 1.0f};

    SimpleTransformAnimationSetup();
    ~SimpleTransformAnimationSetup() override;

    float DelayBetweenAnimations() const override { return _additionalDelayBetweenAnimations; }
    // Built on the first call and kept.
    const std::vector<engine::Ref<IAnimation>>& GetAllAnimations() override;
    // The tweens themselves, built on the first call and kept.
    const std::vector<std::unique_ptr<SimpleTransformAnimation>>& AllTransformAnimations();
    int AnimationsCount() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::unique_ptr<SimpleTransformAnimation> CreateAnimation(engine::Transform& transform) const;
    void BuildIfNeeded();

    int _priority = 0;
    // [Units: s]
    float _additionalDelayBetweenAnimations = 0.0f;
    bool _activateObjectIfDisabled = true;
    bool _disableObjectsOnStart = false;
    bool _disableObjectsOnAnimationEnd = false;
    // [Units: s]
    float _animationTime = 1.0f;
    AnimationType _animationType = AnimationType::OnlyChilds;
    engine::AnimationCurve _positionCurveXZ;
    engine::AnimationCurve _positionCurveY;
    engine::Vector3 _addToStartPosition{0.0f};
    engine::Vector3 _addToTargetPosition{0.0f};
    engine::AnimationCurve _rotationCurve;
    // Euler degrees.
    engine::Vector3 _addToStartRotation{0.0f};
    engine::Vector3 _addToTargetRotation{0.0f};
    engine::AnimationCurve _scaleCurve;
    engine::Vector3 _startScaleMultiplyer = DEFAULT_SCALE_MULTIPLYER;
    engine::Vector3 _targetScaleMultiplyer = DEFAULT_SCALE_MULTIPLYER;

    std::vector<std::unique_ptr<SimpleTransformAnimation>> _allAnimations;
    std::vector<engine::Ref<IAnimation>> _animationRefs;
    bool _built = false;
};

} // namespace Quorvane::Tiles::Animations
