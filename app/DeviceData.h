#pragma once

#include "engine/platform/SystemInfo.h"

#include <cstdint>
#include <string>

namespace engine
{
class Engine;
}

namespace Quorvane::App
{

// The locale that names the language of messages, as POSIX chooses it: LC_ALL, else LC_MESSAGES, else LANG
// (the first set and not empty); empty when none is.
std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);

// This machine as the game sees it: the model and the system from uname, a fresh id from the system's random
// source, the language from the environment's locale.
engine::DeviceInfo ReadDeviceData();

// 32 lower-case hexadecimal digits from std::random_device.
std::string RandomHexId();

// Puts the desktop's native platform on the engine: the maker's plugin (its events in the data folder's
// analytics log), the attribution SDK and the second ad SDK's consent calls.
void AddNativePlatform(engine::Engine& engine, std::int64_t processStartSeconds);

} // namespace Quorvane::App
