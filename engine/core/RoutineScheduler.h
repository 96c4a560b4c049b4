#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine
{

class Component;

struct RoutineState
{
    std::uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle leaf; // the innermost running child
    Component* host = nullptr;
    std::shared_ptr<ObjectHandle> hostHandle;
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
};

// Runs the routines of every host component, once a frame.
class RoutineScheduler
{
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    void StopEverything();

    // Resumes routines whose waits have ended; `endOfFrame` runs the end-of-frame pass.
    void Tick(bool endOfFrame);
    int RunningCount() const;

private:
    void Advance(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> _routines;
    std::uint64_t _nextId = 0;
    int _ticking = 0;
};

} // namespace engine
