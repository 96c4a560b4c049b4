/*
 * Routes ALSA's process-wide error callback to one registered forwarder. A message raised on the
 * owner's thread is logged at once; one from another thread is queued under a mutex, so the owner
 * has to call Flush from time to time for it to appear.
 */
#include "engine/audio/AlsaLogForwarder.h"

#include "engine/core/Log.h"

#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>

namespace engine
{

namespace
{
std::atomic<AlsaLogForwarder*> active{nullptr};

// ALSA's own format ("ALSA lib FILE:LINE:(FUNCTION) MESSAGE[: ERROR]"), so that the line reads as it did.
extern "C" void ForwardAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...)
{
    // Longer messages are cut to 511 characters.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = std::string("ALSA lib ") + (file ? file : "?") + ":" + std::to_string(line) + ":(" +
                          (function ? function : "?") + ") " + text;
    if (error != 0)
        message += std::string(": ") + snd_strerror(error);
    if (AlsaLogForwarder* forwarder = active.load())
        forwarder->Take(std::move(message));
}
} // namespace

AlsaLogForwarder::AlsaLogForwarder() : _owner(std::this_thread::get_id())
{
    AlsaLogForwarder* none = nullptr;
    // Only the instance that swaps null for itself goes on to set the handler.
    if (!active.compare_exchange_strong(none, this))
        return;
    _installed = true;
    snd_lib_error_set_handler(&ForwardAlsaMessage);
}

AlsaLogForwarder::~AlsaLogForwarder()
{
    if (!_installed)
        return;
    // The handler is reset before the pointer is cleared, and the last Flush logs what is still
    // queued.
    snd_lib_error_set_handler(nullptr); // ALSA's default: standard error
    active.store(nullptr);
    Flush();
}

void AlsaLogForwarder::Take(std::string message)
{
    if (std::this_thread::get_id() == _owner)
    {
        Log::Message(message);
        return;
    }
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(message));
    _anyPending = true;
}

void AlsaLogForwarder::Flush()
{
    if (!_anyPending)
        return;
    std::vector<std::string> taken;
    {
        // Swapped out under the lock but logged after it, so that logging doesn't hold up threads
        // in Take.
        std::lock_guard lock(_mutex);
        taken.swap(_pending);
        _anyPending = false;
    }
    for (const std::string& message : taken)
        Log::Message(message);
}

} // namespace engine
