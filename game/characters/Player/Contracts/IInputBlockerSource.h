#pragma once

namespace Quorvane::Characters
{

// Marks an object that blocks the player's input while it is registered with the player input (cut-scenes,
// tutorials, scripted moves). The object itself is an engine object, so that a destroyed blocker reads as gone.
class IInputBlockerSource
{
public:
    virtual ~IInputBlockerSource() = default;
};

} // namespace Quorvane::Characters
