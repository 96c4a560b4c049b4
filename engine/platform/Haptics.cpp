#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
constexpr std::size_t PatternCount = static_cast<std::size_t>(HapticPattern::Vibrate) + 1;

// The switch and the counts belong to the running engine, so that a fresh engine starts with haptics on
// and nothing played.
struct HapticsState
{
    bool enabled = true;
    std::array<std::size_t, PatternCount> played{};
};

HapticsState& State()
{
    return Engine::Current().Part<HapticsState>();
}
} // namespace

bool Haptics::Enabled()
{
    return State().enabled;
}
void Haptics::SetEnabled(bool on)
{
    State().enabled = on;
}

bool Haptics::Play(HapticPattern pattern)
{
    HapticsState& state = State();
    if (!state.enabled)
        return false;
    ++state.played[static_cast<std::size_t>(pattern)];
    return true;
}

std::size_t Haptics::PlayedCount(HapticPattern pattern)
{
    return State().played[static_cast<std::size_t>(pattern)];
}
void Haptics::ResetCounts()
{
    State().played.fill(0);
}

} // namespace engine
