#pragma once

#include <cassert>

namespace Quorvane::Helpers
{

// A callback that costs no allocation: a receiver and a function, compared by both, so that the same receiver
// and operation can be removed again.
template <class... Args> class Action
{
public:
    Action() = default;

    // A member function of a receiver: Action<int>::Bind<&Counter::Add>(counter).
    template <auto Method, class C> static Action Bind(C& receiver)
    {
        return Action(static_cast<void*>(&receiver),
                      [](void* r, Args... args) { (static_cast<C*>(r)->*Method)(static_cast<Args>(args)...); });
    }

    // A free function: Action<>::Bind<&OnReset>().
    template <void (*Function)(Args...)> static Action Bind()
    {
        return Action(nullptr, [](void*, Args... args) { Function(static_cast<Args>(args)...); });
    }

    // A callable object that the subscriber owns and keeps alive while subscribed (a member lambda, say).
    template <class F> static Action Of(F& callable)
    {
        return Action(static_cast<void*>(&callable),
                      [](void* r, Args... args) { (*static_cast<F*>(r))(static_cast<Args>(args)...); });
    }

    void operator()(Args... args) const
    {
        assert(_thunk && "calling an empty Action");
        _thunk(_receiver, static_cast<Args>(args)...);
    }

    explicit operator bool() const { return _thunk != nullptr; }
    bool operator==(const Action& other) const = default;

private:
    using Thunk = void (*)(void*, Args...);
    Action(void* receiver, Thunk thunk) : _receiver(receiver), _thunk(thunk) {}

    void* _receiver = nullptr;
    Thunk _thunk = nullptr;
};

} // namespace Quorvane::Helpers
