#include "app/DeviceData.h"

#include "engine/core/Engine.h"
#include "engine/platform/DesktopAdConsentSdk.h"
#include "engine/platform/DesktopAttributionSdk.h"
#include "engine/platform/DesktopNativePlugin.h"
#include "engine/platform/NativePlatform.h"

#include <cstdlib>
#include <random>
#include <sys/utsname.h>

namespace Quorvane::App
{

std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    // An empty variable counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
    // de_DE.UTF-8, the result is de_DE.UTF-8.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value)
            return value;
    return {};
}

std::string RandomHexId()
{
    std::random_device source;
    std::string id;
    id.reserve(32);
    constexpr char digits[] = "0123456789abcdef";
    while (id.size() < 32)
    {
        // Each draw gives eight digits, lowest four bits first, so 0x1234ABCD adds dcba4321. Four
        // draws make exactly 32.
        std::uint32_t bits = source();
        for (int i = 0; i < 8; ++i, bits >>= 4)
            id += digits[bits & 0xF];
    }
    return id;
}

engine::DeviceInfo ReadDeviceData()
{
    engine::DeviceInfo device;
    utsname system{};
    if (::uname(&system) == 0)
    {
        device.model = system.machine;
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    else
    {
        device.model = "unknown";
        device.operatingSystem = "unknown";
    }
    // Drawn anew at each call and not stored here, so it can't be used to recognise the machine in
    // a later run.
    device.uniqueIdentifier = RandomHexId();
    const std::string locale = MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    device.language = engine::LanguageOfLocale(locale);
    device.languageCode = engine::LanguageCodeOfLocale(locale);
    return device;
}

void AddNativePlatform(engine::Engine& engine, std::int64_t processStartSeconds)
{
    // The module is added first because the plugin is built with its message object.
    auto& native = engine.AddModule<engine::NativePlatform>();
    native.SetPlugin(std::make_unique<engine::DesktopNativePlugin>(native.Messages(), processStartSeconds));
    native.SetAttribution(std::make_unique<engine::DesktopAttributionSdk>(RandomHexId()));
    native.SetAdConsent(std::make_unique<engine::DesktopAdConsentSdk>());
}

} // namespace Quorvane::App
