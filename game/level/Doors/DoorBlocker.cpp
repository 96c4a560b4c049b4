/*
 * Locks a door at scene start and unlocks it when a progression step raises its completion event.
 * The _blocking flag is true exactly while the subscription to that event is held, so both the
 * completion handler and the teardown know whether there is anything to undo.
 */
#include "game/level/Doors/DoorBlocker.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Environment::Doors
{

void DoorBlocker::Start()
{
    // Without a step, or with one already opened, the door is left alone and a missing
    // _doorToBlock goes unreported.
    Level::Progression::ProgressTarget* step = _openAfter.Get();
    if (!step || step->IsOpened())
        return;
    Door* door = _doorToBlock.Get();
    if (!door)
        Helpers::ThrowMisconfigured(*this, "DoorBlocker", "has no _doorToBlock");
    door->SetCanOpenClose(false);
    _blocking = true;
    step->Completed.Subscribe(this, &DoorBlocker::OnStepCompleted);
}

void DoorBlocker::OnStepCompleted(Level::Progression::ProgressTarget& step)
{
    step.Completed.Unsubscribe(this, &DoorBlocker::OnStepCompleted);
    _blocking = false;
    // The door may be gone by the time the step completes, so it is looked up again.
    if (Door* door = _doorToBlock.Get())
        door->SetCanOpenClose(true);
}

void DoorBlocker::OnDestroy()
{
    if (_blocking)
        if (Level::Progression::ProgressTarget* step = _openAfter.Get())
            step->Completed.Unsubscribe(this, &DoorBlocker::OnStepCompleted);
}

void DoorBlocker::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_doorToBlock", _doorToBlock);
    visitor("_openAfter", _openAfter);
}

} // namespace Quorvane::Environment::Doors
