#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Environment
{

// A wall that slides `_targetOffsetY` up or down from where it starts when the hero walks into its trigger and
// back once nobody is inside, each move over `_animationTime` from wherever the wall stands. Its trigger must not
// move with it.
class HideableWall final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemEntered(Characters::Player& hero);
    void OnItemExited(Characters::Player& hero);
    void AnimateTo(const engine::Vector3& localPosition, const engine::AnimationCurve& verticalCurve);

    engine::Ref<Triggers::PlayerTrigger> _trigger;
    // [Units: wu] from the starting local position.
    float _targetOffsetY = 0.0f;
    // [Units: s] [Limit: > 0]
    float _animationTime = 1.0f;
    engine::AnimationCurve _hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Helpers::UberTransformLocalAnimation _animation;
    engine::Vector3 _originalPosition{0.0f};
};

} // namespace Quorvane::Environment
