/*
 * Defines the pick-up kinds and repeats their names and numbers for lookup, so both lists must be
 * changed together.
 */
#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace Quorvane::Environment::PickUps
{

enum class PickUpType
{
    HealPotion = 0,
    CoinPickUp = 1,
};

} // namespace Quorvane::Environment::PickUps

template <> struct engine::EnumNames<Quorvane::Environment::PickUps::PickUpType>
{
    static constexpr std::array values{engine::EnumValue{"HealPotion", 0}, engine::EnumValue{"CoinPickUp", 1}};
};
