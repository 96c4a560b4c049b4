#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Helpers
{

// A countdown advanced by its owner's Update; raises Finished once when the time left reaches 0 or below, and
// again only after SetTimeLeft or ResetToLastSetTime.
class SimpleTimer
{
public:
    explicit SimpleTimer(float timeLeft) : _timeLeft(timeLeft), _lastSetTimeLeft(timeLeft) {}
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;

    void Update(float deltaTime)
    {
        _timeLeft -= deltaTime;
        if (_timeLeft <= 0.0f && !_finished)
        {
            _finished = true;
            Finished.Raise(*this);
        }
    }

    void SetTimeLeft(float timeLeft)
    {
        _timeLeft = timeLeft;
        _lastSetTimeLeft = timeLeft;
        _finished = false;
    }

    void ResetToLastSetTime()
    {
        _timeLeft = _lastSetTimeLeft;
        _finished = false;
    }

    // Raises nothing by itself: the next Update does, unless it was raised already.
    void FinishTimer() { _timeLeft = 0.0f; }

    bool TimeFinished() const { return _timeLeft <= 0.0f; }
    float TimeLeft() const { return _timeLeft; }

    engine::Event<SimpleTimer&> Finished;

private:
    float _timeLeft;
    float _lastSetTimeLeft;
    bool _finished = false;
};

} // namespace Quorvane::Helpers
