#pragma once

#include "engine/platform/RuntimePlatform.h"

namespace engine
{

// The device platform the game runs on. It belongs to the current engine: a fresh engine reports the desktop
// the game is built for (LinuxPlayer) until whoever sets the engine up says otherwise (a test that plays a
// phone, a port's start-up).
class DevicePlatform
{
public:
    static RuntimePlatform Current();
    static void SetCurrent(RuntimePlatform platform);
    // Android or iOS.
    static bool IsMobile();
    static bool IsMobile(RuntimePlatform platform);
};

} // namespace engine
