#include "game/level/Arrows/ArrowPathVisualization.h"

#include "game/level/Arrows/ArrowCreatorPooled.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowPathVisualization::SetArrowCreator(ArrowCreatorPooled& arrowCreator)
{
    _arrowCreator = engine::Ref<ArrowCreatorPooled>(arrowCreator);
}

ArrowCreatorPooled* ArrowPathVisualization::ArrowCreator() const
{
    return _arrowCreator.Get();
}

} // namespace Quorvane::Environment::PointingArrows
