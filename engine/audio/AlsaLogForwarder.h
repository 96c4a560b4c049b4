#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

// While it lives, ALSA's own messages (which SDL's ALSA driver causes: "ALSA lib confmisc.c:767:(parse_card)
// cannot find card '0'", nine of them at every start on a machine with no sound card) go through the engine's log
// at message level instead of straight to standard error. ALSA has one handler for the whole process, so one
// forwarder at a time: a second one in the same process installs nothing. Messages from other threads (SDL's
// audio thread) wait until Flush on the thread that made the forwarder.
class AlsaLogForwarder
{
public:
    AlsaLogForwarder();
    ~AlsaLogForwarder();
    AlsaLogForwarder(const AlsaLogForwarder&) = delete;
    AlsaLogForwarder& operator=(const AlsaLogForwarder&) = delete;

    bool Installed() const { return _installed; }
    // Logs what other threads left; allocates nothing when they left nothing.
    void Flush();
    // Takes one message from ALSA's handler.
    void Take(std::string message);

private:
    bool _installed = false;
    std::thread::id _owner;
    std::mutex _mutex;
    std::vector<std::string> _pending;
    std::atomic<bool> _anyPending{false}; // so that Flush with nothing left takes no lock
};

} // namespace engine
