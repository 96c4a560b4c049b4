#pragma once

namespace Quorvane::App
{

// SIGTERM and SIGINT ask the game to quit as closing its window does: the run loop ends after the frame, quit
// is notified and the stores save. A second such signal ends the process at once. Installed before SDL starts,
// which then leaves both signals alone.
void InstallQuitSignals();
// The signal that asked to quit, or 0.
int QuitSignalReceived();

} // namespace Quorvane::App
