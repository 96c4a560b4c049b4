/*
 * Runs coroutines that belong to components, from one wait to the next. Start and Tick both hand a
 * routine to Advance, which resumes its innermost child until it waits, ends or throws; Finish
 * then destroys the frames and Compact drops the entry. Entries are erased only when no Tick is
 * under way, because Tick walks the list by index while routines start and stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{

namespace
{
// The host is read only while its handle still names an object, since a routine may destroy its
// host and then throw.
void LogException(const RoutineState& state, const std::string& message)
{
    if (!state.hostHandle->object)
    {
        Log::Exception(message, "a routine");
        return;
    }
    Log::Exception(message, Engine::ExceptionTrace(*state.host, "routine"), state.host);
}
} // namespace

RoutineScheduler::~RoutineScheduler()
{
    // RoutineState does not free its coroutine frame, so dropping the list alone would leak it.
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine)
{
    if (!routine.IsValid())
        return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++_nextId;
    state->root = routine.Release();
    state->leaf = state->root;
    state->host = &host;
    state->hostHandle = host.Handle();
    // The promise's raw pointer stays valid when the list grows, because the state has its own
    // allocation.
    state->root.promise().state = state.get();
    RoutineState& ref = *state;
    const RoutineHandle handle{ref.id};
    _routines.push_back(std::move(state));
    // A routine runs up to its first wait inside the call that starts it; one that ends there is compacted
    // away at once, so the handle is taken before.
    Advance(ref);
    if (_ticking == 0)
        Compact();
    return handle;
}

void RoutineScheduler::Advance(RoutineState& state)
{
    state.running = true;
    for (;;)
    {
        Routine::Handle leaf = state.leaf;
        // Cleared first, so that the wait read after the resume is one set during it, not the one
        // that just ended.
        state.wait = {};
        leaf.resume();
        // A child's exception ends the whole routine; its parent is not resumed and cannot catch
        // it.
        if (auto error = leaf.promise().exception)
        {
            leaf.promise().exception = nullptr;
            try
            {
                std::rethrow_exception(error);
            }
            catch (const std::exception& e)
            {
                LogException(state, std::string("Exception in a routine: ") + e.what());
            }
            catch (...)
            {
                LogException(state, "Exception in a routine");
            }
            state.stopped = true;
            break;
        }
        // The routine was stopped from inside its own resume, where Finish could only set the
        // flag.
        if (state.stopped)
            break;
        if (leaf.done())
        {
            if (leaf == state.root)
            {
                state.stopped = true;
                break;
            }
            state.leaf = leaf.promise().parent;
            continue;
        }
        if (state.wait.kind == RoutineWaitKind::Child)
            continue; // the awaited child is the leaf now: run it up to its first wait
        break;
    }
    // Cleared before Finish, which leaves the frame of a running routine alone.
    state.running = false;
    if (state.stopped)
        Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state)
{
    state.stopped = true;
    if (state.running || !state.root)
        return;
    // Destroying the root frame destroys the child routines held in it.
    auto root = std::exchange(state.root, {});
    // Both handles are cleared before the frame goes, so a destructor in it that stops this
    // routine again finds no root and returns.
    state.leaf = {};
    root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!handle)
        return;
    for (auto& s : _routines)
        if (s->id == handle.id && !s->stopped)
        {
            Finish(*s);
            break;
        }
    if (_ticking == 0)
        Compact();
}

void RoutineScheduler::StopAll(const Component& host)
{
    bool any = false;
    for (auto& s : _routines)
        if (s->host == &host && !s->stopped)
        {
            Finish(*s);
            any = true;
        }
    if (any && _ticking == 0)
        Compact();
}

void RoutineScheduler::StopEverything()
{
    for (auto& s : _routines)
        Finish(*s);
    if (_ticking == 0)
        Compact();
}

void RoutineScheduler::Tick(bool endOfFrame)
{
    const Time::State& time = Engine::Current().TimeState();
    ++_ticking;
    // Routines started during this pass land beyond the count; they have already run to their
    // first wait.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i)
    {
        RoutineState& s = *_routines[i];
        if (s.stopped || s.running)
            continue;
        if (!s.hostHandle->object)
        {
            Finish(s);
            continue;
        }
        const RoutineWait& w = s.wait;
        // A wait with start frame 10 can end in frame 11 at the earliest, even if it lasts zero
        // seconds.
        const bool laterFrame = time.frameCount > w.startFrame;
        bool ready = false;
        switch (w.kind)
        {
        case RoutineWaitKind::ScaledSeconds: ready = !endOfFrame && laterFrame && time.time >= w.until; break;
        case RoutineWaitKind::RealSeconds: ready = !endOfFrame && laterFrame && time.unscaledTime >= w.until; break;
        case RoutineWaitKind::NextFrame: ready = !endOfFrame && laterFrame; break;
        // No later frame is needed: a wait begun in this frame's update ends in the same frame's
        // last pass.
        case RoutineWaitKind::EndOfFrame: ready = endOfFrame; break;
        case RoutineWaitKind::Until: ready = !endOfFrame && laterFrame && (!w.predicate || w.predicate()); break;
        case RoutineWaitKind::None: ready = !endOfFrame; break;
        case RoutineWaitKind::Child: break;
        }
        if (ready)
            Advance(s);
    }
    if (--_ticking == 0)
        Compact();
}

void RoutineScheduler::Compact()
{
    // A stopped routine that still has its root is inside a resume, and Advance holds a reference
    // to it, so it stays until Finish has destroyed the frame.
    std::erase_if(_routines, [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->root; });
}

int RoutineScheduler::RunningCount() const
{
    return static_cast<int>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->stopped; }));
}

} // namespace engine
