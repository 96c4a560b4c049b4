#include "app/QuitSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// In a child process each: the first signal is only noted for the run loop, the second ends the process.
TEST(QuitSignals, TheFirstSignalAsksToQuitAndASecondEndsAtOnce)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        EXPECT_EXIT(
            {
                Quorvane::App::InstallQuitSignals();
                if (Quorvane::App::QuitSignalReceived() != 0)
                    _exit(3);
                std::raise(signal);
                if (Quorvane::App::QuitSignalReceived() != signal)
                    _exit(4);
                std::raise(signal);
                _exit(5);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
    }
    // A second signal of the other kind ends the process too.
    EXPECT_EXIT(
        {
            Quorvane::App::InstallQuitSignals();
            std::raise(SIGINT);
            std::raise(SIGTERM);
            _exit(5);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
