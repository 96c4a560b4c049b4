#pragma once

#include <functional>
#include <string>

namespace Quorvane::Tools::Autoplay
{

// One named step of an autoplay: what it does each frame until its done condition holds, within a time-out.
struct AutoplayStep
{
    // Named in the log at the step's end and in the error of its time-out.
    std::string Name;
    // How long the step may take. [Units: s of game time] [Limit: > 0]
    float TimeOut = 30.0f;
    // Once, in the frame the step starts. May be empty.
    std::function<void()> Begin;
    // Every frame the step is not done yet, the first one included. May be empty.
    std::function<void()> Act;
    // Whether the step has reached its goal; checked every frame before Act. Required.
    std::function<bool()> Done;
    // Once, when the step is done or timed out (lifting a finger). May be empty.
    std::function<void()> End;
};

} // namespace Quorvane::Tools::Autoplay
