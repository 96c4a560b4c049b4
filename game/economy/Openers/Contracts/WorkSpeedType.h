#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::WorldJobs
{

// Which label a variant card shows beside its speed percentage.
enum class WorkSpeedType
{
    WorkSpeed = 0,
    GrowSpeed = 1,
    Power = 2,
};

} // namespace Quorvane::WorldJobs

template <> struct engine::EnumNames<Quorvane::WorldJobs::WorkSpeedType>
{
    static constexpr std::array values{EnumValue{"WorkSpeed", 0}, EnumValue{"GrowSpeed", 1}, EnumValue{"Power", 2}};
};
