#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// How a chain of analytics triggers reports each of its triggers.
enum class AnalyticEventType
{
    // As a level that starts and completes at once.
    LevelCompleted = 0,
    // As a first-time-user event ("ftue_analytics").
    FirstTutorialUserEvent = 1,
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement

template <> struct engine::EnumNames<Quorvane::Core::AnalyticsAndAdvertisement::AnalyticEventType>
{
    static constexpr std::array values{
        engine::EnumValue{"LevelCompleted", 0},
        engine::EnumValue{"FirstTutorialUserEvent", 1},
    };
};
