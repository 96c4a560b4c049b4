#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane
{

// How the selection screen offers a variant.
enum class VisualTier
{
    Default = 0, // free: applied at once
    RV = 1,      // unlocked by watching one rewarded ad
    FakeRV = 2,  // shown like a rewarded variant but applied at once, without an ad
};

} // namespace Quorvane

template <> struct engine::EnumNames<Quorvane::VisualTier>
{
    static constexpr std::array values{EnumValue{"Default", 0}, EnumValue{"RV", 1}, EnumValue{"FakeRV", 2}};
};
