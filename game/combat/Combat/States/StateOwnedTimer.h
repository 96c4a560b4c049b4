#pragma once

#include "engine/core/Event.h"
#include "game/core/Timers/SimpleTimer.h"

#include <functional>

namespace Quorvane::Combat::States
{

// A countdown that belongs to one state object, with the one handler of its end. Designer-set states are copied
// field by field; a copy gets a fresh timer of its own and subscribes it itself, never the original's.
class StateOwnedTimer
{
public:
    StateOwnedTimer() = default;
    StateOwnedTimer(const StateOwnedTimer&) {}
    StateOwnedTimer& operator=(const StateOwnedTimer&) { return *this; }

    // The handler is set once; later calls keep the first.
    void SetFinishedHandler(std::function<void()> handler)
    {
        if (_token)
            return;
        _token = _timer.Finished.Subscribe([handler = std::move(handler)](Helpers::SimpleTimer&) { handler(); });
    }

    Helpers::SimpleTimer& Timer() { return _timer; }
    const Helpers::SimpleTimer& Timer() const { return _timer; }

private:
    Helpers::SimpleTimer _timer{0.0f};
    engine::EventToken _token;
};

} // namespace Quorvane::Combat::States
