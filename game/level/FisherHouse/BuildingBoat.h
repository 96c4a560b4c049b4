#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Environment::FisherHouse
{

// The fisher house's real boat, built later. It stands so far as scenes list it beside the fake one; the boat
// comes with the fisher house.
class BuildingBoat final : public engine::Component
{
};

} // namespace Quorvane::Environment::FisherHouse
