#pragma once

namespace engine
{
class Engine;
}

namespace Quorvane::App
{

struct RunLimits
{
    long frames = -1;       // stop after this many frames (-1: no limit)
    double seconds = -1.0;  // stop after this much game time (-1: no limit)
    bool untilQuit = false; // headless too, run until the game quits (an autoplay ends the run itself)
};

// Runs frames until a limit is reached or the game quits (closing the window or SIGTERM/SIGINT asks it to). With a
// window it runs in real time at the target frame rate; headless it steps a fixed 1/60 s as fast as it can (while a web
// request is in flight, no faster than real time), ten seconds of game time when no limit is given and it is not to run
// until the game quits. Returns the frames run.
long RunFrames(engine::Engine& engine, const RunLimits& limits, bool windowed);

} // namespace Quorvane::App
