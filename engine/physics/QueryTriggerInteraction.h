#pragma once

#include "engine/serialize/FieldType.h"

namespace engine
{

// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction
{
    UseGlobal, // the project's setting (PhysicsSettings::queriesHitTriggers)
    Ignore,
    Collide,
};

template <> struct EnumNames<QueryTriggerInteraction>
{
    static constexpr std::array values{EnumValue{"UseGlobal", 0}, EnumValue{"Ignore", 1}, EnumValue{"Collide", 2}};
};

} // namespace engine
