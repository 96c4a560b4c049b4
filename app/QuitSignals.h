#pragma once

#include <string>

namespace Quorvane::App
{

// SIGTERM, SIGINT and SIGHUP (its terminal closed) ask the game to quit as closing its window does: the run
// loop ends after the frame, quit is notified and the stores save. A second such signal ends the process at
// once. Installed before SDL starts, which then leaves these signals alone.
void InstallQuitSignals();
// The signal that asked to quit, or 0.
int QuitSignalReceived();
// "SIGTERM", "SIGINT" or "SIGHUP"; "signal N" for any other.
std::string QuitSignalName(int signal);

} // namespace Quorvane::App
