#include "app/QuitSignals.h"

#include <SDL.h>
#include <csignal>

namespace Quorvane::App
{

namespace
{
constexpr int QuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal)
{
    if (received != 0)
    {
        // The second one: the default action, which ends the process now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
}
} // namespace

void InstallQuitSignals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a write to the store in progress goes on undisturbed
    for (int signal : QuitSignals)
        sigaction(signal, &action, nullptr);
}

int QuitSignalReceived()
{
    return received;
}

std::string QuitSignalName(int signal)
{
    switch (signal)
    {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
    }
}

} // namespace Quorvane::App
