/*
 * Finds a type's name by scanning the EnumNames table, with a fixed text for values the table
 * lacks.
 */
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace Quorvane::VFX
{

std::string_view ParticlesTypeName(ParticlesType type)
{
    for (const auto& value : engine::EnumNames<ParticlesType>::values)
        if (value.value == static_cast<std::int64_t>(type))
            return value.name;
    return "(unknown particles type)";
}

} // namespace Quorvane::VFX
