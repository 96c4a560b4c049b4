#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include <vector>

namespace Quorvane::InteractionZones
{

// The look of an interaction zone: shows and hides its own object with authored animations and pulses its small
// parts while someone is inside. Its per-frame work runs only while an animation or a pulse does.
//
// The show animation's authored start rotation is an offset from the placed rotation.
class InteractionZoneVisual final : public engine::Component
{
public:
    using VisualEvent = engine::Event<InteractionZoneVisual&>;

    // Once; later calls do nothing.
    void Initialize();
    // Animated, unless already showing; activates the object.
    void Show();
    // Stops any animation and puts the node at its shown pose; activates the object.
    void ShowImmediate();
    // Animated, only while the object is active.
    void Hide();
    void HideImmediate();
    // The parts to their default scale times `_targetScaleMultiplier`, over `_animationTime`.
    void AnimateToScaled();
    void AnimateToDefaultScale();

    bool IsAnimatingParts() const { return _updateSmallParts; }

    VisualEvent Showed;
    VisualEvent Hided;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void AnimatePartsTo(const engine::Vector3& scale);
    // Per-frame work off when neither a pulse nor a show or hide animation runs.
    void StopFramesWhenIdle();
    void OnShowEnded();
    void OnHideEnded();
    void OnPartAnimationEnded();

    std::vector<engine::Ref<engine::Transform>> _partsToAnimate;
    // Duration of a pulse. [Units: s]
    float _animationTime = 1.0f;
    float _targetScaleMultiplier = 1.2f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Helpers::UberTransformLocalAnimation _showAnimation;
    Helpers::UberTransformLocalAnimation _hideAnimation;
    Helpers::UberTransformLocalAnimation* _currentAnimation = nullptr;
    std::vector<Helpers::UberTransformLocalAnimation> _animations;
    engine::Vector3 _defaultScale{1.0f};
    bool _updateSmallParts = false;
    int _completedAnimationsCount = 0;
    bool _initialized = false;
};

} // namespace Quorvane::InteractionZones
