#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::Helpers
{

// A minimum and a maximum set in the editor, for random durations, distances and ranges.
struct RangeFloat
{
    float Min = 0.0f;
    float Max = 0.0f;

    RangeFloat() = default;
    RangeFloat(float min, float max) : Min(min), Max(max) {}

    // Uniform between Min and Max, both included.
    float RandomValue() const;
    float AsRandomRange() const { return RandomValue(); }
    bool IsValueIn(float value) const { return Min <= value && value <= Max; }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Min", Min);
        visitor("Max", Max);
    }
};

} // namespace Quorvane::Helpers
