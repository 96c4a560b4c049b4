#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

// A routine run by a host component, with the handle to stop it. The routine is kept as the function that makes
// it, so that a copy can start it afresh.
class CoroutineItem
{
public:
    using RoutineFactory = std::function<engine::Routine()>;

    CoroutineItem(engine::Component& host, RoutineFactory routine, bool start);
    // The same host and routine, not started.
    CoroutineItem(const CoroutineItem& coroutineItem);
    CoroutineItem(CoroutineItem&&) = default;
    CoroutineItem& operator=(CoroutineItem&&) = default;
    CoroutineItem& operator=(const CoroutineItem&) = delete;
    virtual ~CoroutineItem() = default;

    // Asks the host to start the routine and keeps the handle.
    virtual void Start();
    // Asks the host to stop the routine when a handle is kept; nothing else.
    void Stop();
    engine::RoutineHandle Coroutine() const { return _coroutine; }

protected:
    engine::Ref<engine::Component> _host;
    engine::RoutineHandle _coroutine;
    RoutineFactory _routine;
};
