#pragma once

#include <array>
#include <cstddef>

namespace engine
{

enum class HapticPattern
{
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Vibrate, // the device's plain vibration
};

// The haptics package a phone gives: preset patterns behind one switch. The switch and the counts are the
// current engine's, so a fresh engine starts with haptics on and nothing played. A desktop has no motor, so
// playing only counts what would have played (the switch is honoured the same way).
class Haptics
{
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Plays when enabled; returns whether it played.
    static bool Play(HapticPattern pattern);
    static std::size_t PlayedCount(HapticPattern pattern);
    static void ResetCounts();
};

} // namespace engine
