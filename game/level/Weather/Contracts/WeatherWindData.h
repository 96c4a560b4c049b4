#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Weather
{

// How hard and how fast one kind of plant sways.
struct WeatherWindData
{
    float Strength = 0.0f; // [Units: wu of sway at a free vertex]
    float Speed = 0.0f;    // [Units: radians of the sway's phase per s]

    WeatherWindData() = default;
    WeatherWindData(float strength, float speed) : Strength(strength), Speed(speed) {}

    bool operator==(const WeatherWindData&) const = default;
    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Strength", Strength);
        visitor("Speed", Speed);
    }
};

} // namespace Quorvane::Level::Weather
