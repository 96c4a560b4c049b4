#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace engine
{
struct AttributionData;
}

namespace PexiloSpace
{

// The glue to the attribution SDK, on its own kept object, started by the SDK's start-up when the remote
// configuration names an attribution app token. Once the SDK core is up it starts the attribution SDK, takes its
// device id into the core and polls for the install's attribution on real time: 5 s after the start, then after
// pauses of 5, 10, 15, 20, 25 and then 30 s for as long as the run lasts (a desktop never gets one). The first
// one found ends the polling; unless its network is the stored source, its values go into the core and the
// settings file, "conversion_data" reports it, and its campaign's ad timings apply.
class PexiloAttribution final : public engine::Component
{
public:
    // The object Init makes.
    static constexpr std::string_view ObjectName = "[PexiloAttribution]";
    // The first poll, and how the pause grows up to its last. [Units: s of real time]
    static constexpr double FirstPollSeconds = 5.0;
    static constexpr double PauseStepSeconds = 5.0;
    static constexpr double LongestPauseSeconds = 30.0;
    // How often the attribution SDK is asked for its device id until it has one. [Units: s of real time]
    static constexpr double DeviceIdRetrySeconds = 0.5;

    // Makes the kept object with the glue on it and starts the glue's routine there.
    static void Init();
    // The glue of the current engine; null before Init.
    static PexiloAttribution* instance();

    static engine::Routine StartAttributionRoutine(PexiloAttribution& instance);
    engine::Routine GetAttributionIdAsync();
    engine::Routine TryToGettAttribution();
    // Stores and reports one attribution found on the poll after `tryCount` earlier ones.
    static void SendAttributionToPexilo(const engine::AttributionData& attribution, int tryCount);
};

} // namespace PexiloSpace
