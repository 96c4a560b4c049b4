#include "engine/platform/Haptics.h"

#include <atomic>

namespace engine
{

namespace
{
constexpr std::size_t PatternCount = static_cast<std::size_t>(HapticPattern::Vibrate) + 1;
std::atomic<bool> enabled{true};
std::array<std::size_t, PatternCount> played{};
} // namespace

bool Haptics::Enabled()
{
    return enabled.load();
}
void Haptics::SetEnabled(bool on)
{
    enabled.store(on);
}

bool Haptics::Play(HapticPattern pattern)
{
    if (!enabled.load())
        return false;
    ++played[static_cast<std::size_t>(pattern)];
    return true;
}

std::size_t Haptics::PlayedCount(HapticPattern pattern)
{
    return played[static_cast<std::size_t>(pattern)];
}
void Haptics::ResetCounts()
{
    played.fill(0);
}

} // namespace engine
