#pragma once

#include "engine/platform/SystemLanguage.h"

#include <string>

namespace engine
{

// What the device says about itself. app/ reads it from the system at start (app/DeviceData.cpp); a test
// engine keeps these defaults, so a test's device is the same on every machine.
struct DeviceInfo
{
    std::string model = "TestDevice";
    std::string operatingSystem = "TestOS";
    // Stands for the device's unique identifier: one per device, not a secret.
    std::string uniqueIdentifier = "00000000000000000000000000000001";
    SystemLanguage language = SystemLanguage::English;
    // The locale's language code as the system gives it ("hi", "en", ...); empty when it gives none.
    std::string languageCode = "en";
};

// The current engine's device data.
class SystemInfo
{
public:
    static const DeviceInfo& Device();
    static void SetDevice(DeviceInfo device);

    static const std::string& DeviceModel() { return Device().model; }
    static const std::string& OperatingSystem() { return Device().operatingSystem; }
    static const std::string& DeviceUniqueIdentifier() { return Device().uniqueIdentifier; }
    static SystemLanguage Language() { return Device().language; }
    static const std::string& LanguageCode() { return Device().languageCode; }
};

} // namespace engine
