#pragma once

#include "engine/core/EngineModule.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/WebRequestWorker.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

// The engine's web requests: made through WebRequest::Get/GetBytes/Head, sent by one worker thread (started
// at the first request that goes out) and delivered at the start of a frame. With nothing in flight a frame
// costs one check. At shutdown whatever is in flight ends as Cancelled and the worker is joined.
class WebRequestSystem final : public EngineModule
{
public:
    WebRequestSystem() = default;
    ~WebRequestSystem() override;

    std::shared_ptr<WebRequest> Send(WebRequestMethod method, bool text, std::string url, WebRequestOptions options);

    // Requests sent and not yet delivered or cancelled.
    int InFlightCount() const;
    // Blocks (the main thread) until an outcome waits for the next frame's start, or the time has passed;
    // true when one waits. For tests and tools that step frames by hand.
    bool WaitForDelivery(std::chrono::steady_clock::duration timeout);

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    void Deliver();
    void Apply(WebRequestOutcome& outcome);

    std::shared_ptr<WebRequestWorker> _worker;
    std::vector<std::shared_ptr<WebRequest>> _inFlight;
    std::vector<WebRequestOutcome> _local;      // refused unsent, delivered with the worker's outcomes
    std::vector<WebRequestOutcome> _delivering; // reused, so that a delivery allocates only what it moves
    std::uint64_t _nextId = 0;
};

} // namespace engine
