#pragma once

namespace engine
{

// The kind of device the game runs on.
enum class RuntimePlatform
{
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
};

} // namespace engine
