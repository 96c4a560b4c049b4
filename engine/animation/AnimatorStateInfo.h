#pragma once

#include <string_view>

namespace engine
{

// What a layer plays: its current state, or the state it cross-fades to.
struct AnimatorStateInfo
{
    int shortNameHash = 0; // 0 when there is no such state
    int fullPathHash = 0;  // hash of "Layer.State"
    // Grows by 1 a loop (the whole part counts the loops); a state that does not loop stops growing at 1.
    float normalizedTime = 0.0f;
    // Seconds of one pass at the state's speed and speed parameter (not the animator's speed).
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsValid() const { return shortNameHash != 0 || fullPathHash != 0; }
    bool IsName(std::string_view name) const;
};

struct AnimatorTransitionInfo
{
    bool valid = false;
    float normalizedTime = 0.0f; // 0 to 1 through the cross-fade
    float duration = 0.0f;       // seconds
};

} // namespace engine
