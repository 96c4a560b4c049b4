#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Environment::PointingArrows
{

class ArrowCreatorPooled;

// The ground arrows along a path, a level service. So far it keeps the arrow pool it will draw from and the ends
// it was asked to show; the arrows themselves come later.
class ArrowPathVisualization final : public engine::Component, public ILevelService
{
public:
    void SetArrowCreator(ArrowCreatorPooled& arrowCreator);
    // Once; later calls do nothing.
    void Initialize() { _initialized = true; }

    // From the origin to a moving target; the same two ends again change nothing unless forced.
    void ShowPath(engine::Transform& origin, engine::Transform& target, bool forceUpdatePath);
    // From the origin to a fixed point.
    void ShowPath(engine::Transform& origin, const engine::Vector3& targetPosition);
    void HideAllArrows() { _showingPath = false; }
    void EnablePathShowing();
    void ReleaseAllArrowsAndDisable() { _showingPath = false; }

    ArrowCreatorPooled* ArrowCreator() const;
    bool IsInitialized() const { return _initialized; }
    bool IsShowingPath() const { return _showingPath; }
    const engine::Vector3& TargetPosition() const { return _targetPosition; }

private:
    engine::Ref<ArrowCreatorPooled> _arrowCreator;
    engine::Ref<engine::Transform> _origin;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetPosition;
    bool _showingPath = false;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
