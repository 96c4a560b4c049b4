#include "game/level/Arrows/ArrowPathVisualization.h"

#include "game/level/Arrows/ArrowCreatorPooled.h"

namespace Quorvane::Level::Arrows
{

void ArrowPathVisualization::SetArrowCreator(ArrowCreatorPooled& arrowCreator)
{
    _arrowCreator = engine::Ref<ArrowCreatorPooled>(arrowCreator);
}

ArrowCreatorPooled* ArrowPathVisualization::ArrowCreator() const
{
    return _arrowCreator.Get();
}

} // namespace Quorvane::Level::Arrows
