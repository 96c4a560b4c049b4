#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Buildings
{

// A marker the scenes place on a building's spend zone; it has no behaviour.
class OpenBuildingBySpendZone final : public engine::Component
{
};

} // namespace Quorvane::Buildings
