#include "engine/platform/SystemInfo.h"

#include "engine/core/Engine.h"

namespace engine
{

const DeviceInfo& SystemInfo::Device()
{
    return Engine::Current().Part<DeviceInfo>();
}

void SystemInfo::SetDevice(DeviceInfo device)
{
    Engine::Current().Part<DeviceInfo>() = std::move(device);
}

} // namespace engine
