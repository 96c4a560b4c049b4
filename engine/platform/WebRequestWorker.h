#pragma once

#include "engine/platform/WebRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

// What the main thread hands the worker: one request, its first address already checked.
struct WebRequestJob
{
    std::uint64_t id = 0;
    WebRequestMethod method = WebRequestMethod::Get;
    bool text = true; // the body must be UTF-8
    std::string url;
    std::vector<WebHeader> headers;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    double timeoutSeconds = 0.0; // for the time-out's message
    std::size_t maxBodyBytes = 0;
};

// One thread running every transfer of an engine through one libcurl multi handle. The worker owns the
// transfers; the main thread only queues jobs and cancellations and takes finished outcomes, under one lock.
class WebRequestWorker
{
public:
    static constexpr int MaxRedirects = 3;

    WebRequestWorker();
    ~WebRequestWorker(); // stops and joins the thread; unfinished transfers are dropped
    WebRequestWorker(const WebRequestWorker&) = delete;
    WebRequestWorker& operator=(const WebRequestWorker&) = delete;

    void Send(WebRequestJob job);
    void Cancel(std::uint64_t id);
    // Appends the finished outcomes to `out`; cheap when there are none.
    void TakeFinished(std::vector<WebRequestOutcome>& out);
    bool HasFinished() const { return _hasFinished.load(std::memory_order_acquire); }
    // Blocks until an outcome is waiting or the time has passed; returns whether one is waiting.
    bool WaitForFinished(std::chrono::steady_clock::duration timeout);

private:
    struct Transfer;

    void Run();
    void TakeQueued(std::vector<std::unique_ptr<Transfer>>& transfers);
    bool StartHop(Transfer& transfer);
    void OnHopDone(std::vector<std::unique_ptr<Transfer>>& transfers, Transfer& transfer, int curlCode);
    void Finish(std::vector<std::unique_ptr<Transfer>>& transfers, Transfer& transfer);

    void* _multi = nullptr; // CURLM*, kept out of this header
    std::mutex _mutex;
    std::condition_variable _finishedSignal;
    std::condition_variable _wakeSignal; // the idle worker sleeps on it
    std::vector<WebRequestJob> _queued;
    std::vector<std::uint64_t> _cancelled;
    std::vector<WebRequestOutcome> _finished;
    std::atomic<bool> _hasFinished{false};
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

} // namespace engine
