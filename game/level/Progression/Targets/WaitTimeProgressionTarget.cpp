#include "game/level/Progression/Targets/WaitTimeProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/Maker/CoroutineTemplate.h"

namespace Quorvane::Level::Progression
{

void WaitTimeProgressionTarget::CompleteTarget()
{
    if (IsOpened())
        return;
    MarkOpenedAndComplete();
}

void WaitTimeProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_waitTime", _waitTime);
}

void WaitTimeProgressionTarget::OnBecameActiveTarget()
{
    // A hidden step can host no timer; its activation at the group's start begins the wait.
    if (!GetGameObject().ActiveInHierarchy() || !Enabled())
        return;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _waitTime, [this] { CompleteTarget(); });
}

} // namespace Quorvane::Level::Progression
