/*
 * Ties the completion of the result to the end of its tween.
 */
#include "game/economy/WorldJobs/VisualResults/GenericAnimationResult.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void GenericAnimationResult::OnInitialized()
{
    // The action captures this object's address, so the object must not move while the tween can
    // still end.
    _animation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { InvokeCompleted(); });
}

void GenericAnimationResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_animation", _animation);
}

} // namespace Quorvane::WorldJobs::VisualResults
