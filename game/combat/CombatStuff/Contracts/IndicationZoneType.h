#pragma once

namespace Quorvane::Environment::IndicationZones
{

// Values are stored in data assets.
enum class IndicationZoneType
{
    Circle = 0,
    Cone70Deg = 1,
};

} // namespace Quorvane::Environment::IndicationZones
