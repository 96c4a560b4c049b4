#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::WorldResources
{

// When a curved flight uses its authored vertical curve: always, only upward, or only downward (level counts as
// downward); otherwise it eases in and out.
enum class VerticalMovementType
{
    Both = 0,
    DownToTop = 1,
    TopToDown = 2,
};

} // namespace Quorvane::WorldResources

template <> struct engine::EnumNames<Quorvane::WorldResources::VerticalMovementType>
{
    static constexpr std::array values{EnumValue{"Both", 0}, EnumValue{"DownToTop", 1}, EnumValue{"TopToDown", 2}};
};
