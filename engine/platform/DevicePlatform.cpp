/*
 * Keeps the platform in a part of the current engine, so making another engine current changes
 * what Current and the argument-free IsMobile answer.
 */
#include "engine/platform/DevicePlatform.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
struct DevicePlatformState
{
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// Returned by reference, so SetCurrent changes the engine's own value, not a copy.
DevicePlatformState& State()
{
    return Engine::Current().Part<DevicePlatformState>();
}
} // namespace

RuntimePlatform DevicePlatform::Current()
{
    return State().platform;
}

void DevicePlatform::SetCurrent(RuntimePlatform platform)
{
    State().platform = platform;
}

bool DevicePlatform::IsMobile()
{
    return IsMobile(Current());
}

bool DevicePlatform::IsMobile(RuntimePlatform platform)
{
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

} // namespace engine
