#include "app/WindowRunner.h"

#include "app/QuitSignals.h"
#include "engine/core/Engine.h"
#include "engine/platform/WebRequestSystem.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>

namespace Quorvane::App
{

namespace
{
constexpr float HeadlessFrameTime = 1.0f / 60.0f;
constexpr long HeadlessDefaultFrames = 600;
constexpr int DefaultFrameRate = 60;

// Headless frames outrun real time, so a web request would span no frames at all: while one is in flight, each
// frame waits up to its own length of real time for the answer, and the request takes about as many frames as it
// would with a window. With nothing in flight this costs one check.
void PaceToTheNetwork(engine::Engine& engine)
{
    engine::WebRequestSystem* web = engine.FindModule<engine::WebRequestSystem>();
    if (web && web->InFlightCount() > 0)
        web->WaitForDelivery(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(HeadlessFrameTime)));
}
} // namespace

long RunFrames(engine::Engine& engine, const RunLimits& limits, bool windowed)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    long frame = 0;
    for (;;)
    {
        if (QuitSignalReceived() != 0)
            break;
        if (limits.frames >= 0 && frame >= limits.frames)
            break;
        if (limits.seconds >= 0.0 && engine.TimeState().time >= limits.seconds)
            break;
        if (!windowed && !limits.untilQuit && limits.frames < 0 && limits.seconds < 0.0 &&
            frame >= HeadlessDefaultFrames)
            break;

        float delta = HeadlessFrameTime;
        if (windowed)
        {
            // Real time, paced to the target frame rate (the swap's vertical sync may pace it further).
            const int target = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : DefaultFrameRate;
            const double frameSeconds = 1.0 / static_cast<double>(target);
            double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - previous) / frequency;
            if (frame > 0 && elapsed < frameSeconds)
            {
                SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000.0));
                elapsed = static_cast<double>(SDL_GetPerformanceCounter() - previous) / frequency;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            delta = frame == 0 ? static_cast<float>(frameSeconds) : static_cast<float>(elapsed);
            previous = now;
        }
        else
            PaceToTheNetwork(engine);
        engine.Frame(delta);
        ++frame;
        if (engine.QuitRequested() || QuitSignalReceived() != 0)
            break;
    }
    return frame;
}

} // namespace Quorvane::App
