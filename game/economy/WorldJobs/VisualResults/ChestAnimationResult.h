#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace engine
{
class Transform;
}

namespace Quorvane::WorldJobs::VisualResults
{

// A chest lid that opens, stays open a while and closes again; completes once it has closed. Playing it while
// it stands open or closes reopens it from where the lid is; playing it while it opens changes nothing.
class ChestAnimationResult final : public VisualResult
{
public:
    enum class AnimationState
    {
        Closed = 0,
        Opening = 1,
        Idle = 2,
        Closing = 3,
    };

    ChestAnimationResult();

    void UpdateVisualAnimation(float deltaTime) override;
    void Play() override;
    AnimationState CurrentState() const { return _currentState; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    void StartTween(Helpers::UberTransformLocalAnimation& tween);

    engine::Ref<engine::Transform> _chestTop;
    // [Units: degrees]
    engine::Vector3 _openedRotation{0.0f};
    // [Units: s]
    float _openAnimationTime = 0.4f;
    engine::AnimationCurve _openCurve;
    // [Units: s]
    float _delayBeforeClose = 2.0f;
    // [Units: s]
    float _closeAnimationTime = 0.7f;
    engine::AnimationCurve _closeCurve;
    engine::Vector3 _closedRotation{0.0f};
    Helpers::UberTransformLocalAnimation _openAnimation;
    Helpers::UberTransformLocalAnimation _closeAnimation;
    float _idlePassedTime = 0.0f;
    AnimationState _currentState = AnimationState::Closed;
};

} // namespace Quorvane::WorldJobs::VisualResults
