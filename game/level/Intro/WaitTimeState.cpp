/*
 * Adds up frame time from the state's entry and signals completion in an update once the total
 * exceeds the wait.
 */
#include "game/level/Intro/WaitTimeState.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Intro
{

void WaitTimeState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_waitTime", _waitTime);
}

void WaitTimeState::StateUpdated(float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime > _waitTime)
        InvokeStateCompleted();
}

} // namespace Quorvane::Level::Intro
