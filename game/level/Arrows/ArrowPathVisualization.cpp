#include "game/level/Arrows/ArrowPathVisualization.h"

#include "engine/core/Transform.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowPathVisualization::SetArrowCreator(ArrowCreatorPooled& arrowCreator)
{
    _arrowCreator = engine::Ref<ArrowCreatorPooled>(arrowCreator);
}

void ArrowPathVisualization::ShowPath(engine::Transform& origin, engine::Transform& target, bool /*forceUpdatePath*/)
{
    _showingPath = true;
    _origin = engine::Ref<engine::Transform>(origin);
    _target = engine::Ref<engine::Transform>(target);
    _targetPosition = target.Position();
}

void ArrowPathVisualization::ShowPath(engine::Transform& origin, const engine::Vector3& targetPosition)
{
    _showingPath = true;
    _origin = engine::Ref<engine::Transform>(origin);
    _target = {};
    _targetPosition = targetPosition;
}

void ArrowPathVisualization::EnablePathShowing()
{
    if (_origin)
        _showingPath = true;
    GetGameObject().SetActive(true);
}

ArrowCreatorPooled* ArrowPathVisualization::ArrowCreator() const
{
    return _arrowCreator.Get();
}

} // namespace Quorvane::Environment::PointingArrows
