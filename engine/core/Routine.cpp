/*
 * Links an awaited routine to its parent and records what a suspended chain of routines waits for,
 * with frame count and clocks read from the current engine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine
{

void Routine::await_suspend(Handle parent)
{
    RoutineState* state = parent.promise().state;
    _handle.promise().parent = parent;
    _handle.promise().state = state;
    // The child becomes the leaf but is not resumed here; the awaited Routine still owns its
    // handle.
    state->leaf = _handle;
    state->wait = RoutineWait{RoutineWaitKind::Child, 0.0, detail::CurrentFrame(), {}};
}

namespace detail
{
void SetWait(Routine::Handle handle, RoutineWait wait)
{
    // Replaces the single wait that a parent and its children share; the promise's state must
    // already be set.
    handle.promise().state->wait = std::move(wait);
}
std::int64_t CurrentFrame()
{
    return Engine::Current().TimeState().frameCount;
}
double CurrentScaledTime()
{
    return Engine::Current().TimeState().time;
}
double CurrentUnscaledTime()
{
    return Engine::Current().TimeState().unscaledTime;
}
} // namespace detail

} // namespace engine
