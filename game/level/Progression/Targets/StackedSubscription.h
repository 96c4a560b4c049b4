#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <utility>

namespace Quorvane::Level::Progression
{

// A step's subscription to an event, taken once per activation, so that a step marked active twice at a resume holds
// two. Each raise runs the handler once per subscription held as the raise starts, even when a run drops one (the
// step completing): a step held twice counts twice and completes twice, as two separate listeners would.
template <class... Args> class StackedSubscription
{
public:
    using Handler = std::function<void(Args...)>;

    explicit StackedSubscription(Handler handler) : _handler(std::move(handler)) {}
    StackedSubscription(const StackedSubscription&) = delete;
    StackedSubscription& operator=(const StackedSubscription&) = delete;

    int Count() const { return _count; }

    void Add(engine::Event<Args...>& event)
    {
        if (_count++ == 0)
            _token = event.Subscribe([this](Args... args) { RunHeld(args...); });
    }

    // Drops one subscription; nothing when none is held. `event` is the one given to Add.
    void Remove(engine::Event<Args...>& event)
    {
        if (_count == 0)
            return;
        if (--_count == 0)
            event.Unsubscribe(_token);
    }

private:
    void RunHeld(Args... args)
    {
        const int held = _count;
        for (int i = 0; i < held; ++i)
            _handler(args...);
    }

    Handler _handler;
    engine::EventToken _token{};
    int _count = 0;
};

} // namespace Quorvane::Level::Progression
