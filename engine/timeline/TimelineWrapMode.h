#pragma once

namespace engine
{

// What a playback does on reaching its timeline's end.
enum class TimelineWrapMode
{
    None, // sets the last pose, then stops
    Hold, // keeps playing at the end, holding the last pose
    Loop, // goes on from the start; a timeline of length 0 holds instead
};

} // namespace engine
