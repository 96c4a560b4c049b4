#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;
class Component;

// A component that hears the native side's messages to its object: on the main thread, at the start of the
// frame after they were sent, in the order they were sent.
class INativeMessageReceiver
{
public:
    virtual ~INativeMessageReceiver() = default;
    virtual void OnMessage(std::string_view method, std::string_view argument) = 0;
};

struct NativeMessage
{
    std::string object;
    std::string method;
    std::string argument;
};

// The native side's messages on their way to the main thread: posted from any thread, delivered by the
// engine at a frame's start to every receiver on the active object of that name (the persistent scene's
// first). A message to an object that is missing or has no receiver is dropped with a warning.
class NativeMessages
{
public:
    NativeMessages();

    // Thread-safe.
    void Post(std::string_view object, std::string_view method, std::string_view argument);
    std::size_t PendingCount() const;

    // Delivers what was posted before the call (a receiver's own posts wait for the next delivery); returns
    // how many were delivered to a receiver.
    std::size_t Deliver(Engine& engine);

private:
    mutable std::mutex _mutex;
    std::vector<NativeMessage> _queue;
    std::vector<NativeMessage> _delivering;
    std::vector<INativeMessageReceiver*> _receivers;
};

} // namespace engine
