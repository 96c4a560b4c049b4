#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Tutorial::DetailedArrows
{

// Holds a new destination of the arrows back until it has been asked for long enough, so that the arrows do not
// flicker while items move. A request for the destination already applied cancels a pending one; a repeated
// identical request keeps its time running.
class ArrowTargetChanger
{
public:
    using PathEvent = engine::Event<engine::Transform&, const engine::Vector3&>;

    // Points are the same within this squared distance. [Units: wu²]
    static constexpr float SamePointSquaredTolerance = 1e-10f;

    // How long a destination waits before it is applied. [Units: s] [Limit: >= 0]
    explicit ArrowTargetChanger(float delayBetweenArrowTargetChanging = 2.0f)
        : _delayBetweenArrowTargetChanging(delayBetweenArrowTargetChanging)
    {
    }

    // Asks for the path from the origin to the point.
    void ChangePath(engine::Transform& origin, const engine::Vector3& newTarget);
    // Adds the frame's time while a destination waits, and applies it once it has waited the delay. [Units: s]
    void Update(float deltaTime);
    // Applies the waiting destination at once and raises ArrowsPathChanged; nothing without one.
    void ForceChangePath();
    // Drops the waiting destination.
    void DisableChangingPath();

    // Raised with each applied destination.
    PathEvent& ArrowsPathChanged() { return _arrowsPathChanged; }

    bool IsChangingTarget() const { return _isChangingTarget; }
    float PassedTime() const { return _passedTime; }
    float DelayBetweenArrowTargetChanging() const { return _delayBetweenArrowTargetChanging; }
    engine::Transform* CurrentOrigin() const { return _currentOrigin.Get(); }
    const engine::Vector3& CurrentTarget() const { return _currentTarget; }
    engine::Transform* TargetOrigin() const { return _targetOrigin.Get(); }
    const engine::Vector3& TargetTarget() const { return _targetTarget; }

private:
    float _delayBetweenArrowTargetChanging;
    engine::Ref<engine::Transform> _currentOrigin;
    engine::Vector3 _currentTarget{0.0f};
    engine::Ref<engine::Transform> _targetOrigin;
    engine::Vector3 _targetTarget{0.0f};
    bool _isChangingTarget = false;
    float _passedTime = 0.0f;
    PathEvent _arrowsPathChanged;
};

} // namespace Quorvane::Tutorial::DetailedArrows
