#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine
{

struct RoutineState;

// What a suspended routine waits for.
enum class RoutineWaitKind
{
    None,
    ScaledSeconds,
    RealSeconds,
    NextFrame,
    EndOfFrame,
    Until,
    Child,
};

struct RoutineWait
{
    RoutineWaitKind kind = RoutineWaitKind::None;
    double until = 0.0;          // scaled or unscaled time at which the wait ends
    std::int64_t startFrame = 0; // the wait never ends in the frame it began
    std::function<bool()> predicate;
};

// A routine is a C++20 coroutine hosted by a component: `co_await WaitForSeconds{2};`.
class Routine
{
public:
    struct promise_type
    {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as a child: the parent goes on when the child has ended.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Destroy()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

namespace detail
{
// Sets the wait of the routine that is suspending.
void SetWait(Routine::Handle handle, RoutineWait wait);
std::int64_t CurrentFrame();
double CurrentScaledTime();
double CurrentUnscaledTime();
} // namespace detail

// Waits this many seconds of scaled game time; never ends in the frame it began, even for 0.
struct WaitForSeconds
{
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        detail::SetWait(
            h, {RoutineWaitKind::ScaledSeconds, detail::CurrentScaledTime() + seconds, detail::CurrentFrame(), {}});
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of real (unscaled) time.
struct WaitForSecondsRealtime
{
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        detail::SetWait(
            h, {RoutineWaitKind::RealSeconds, detail::CurrentUnscaledTime() + seconds, detail::CurrentFrame(), {}});
    }
    void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        detail::SetWait(h, {RoutineWaitKind::NextFrame, 0.0, detail::CurrentFrame(), {}});
    }
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame (after all updates, before rendering).
struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        detail::SetWait(h, {RoutineWaitKind::EndOfFrame, 0.0, detail::CurrentFrame(), {}});
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once a frame from the next frame on.
struct WaitUntil
{
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const
    {
        detail::SetWait(h, {RoutineWaitKind::Until, 0.0, detail::CurrentFrame(), condition});
    }
    void await_resume() const noexcept {}
};

// Names one running routine, to stop it.
struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
