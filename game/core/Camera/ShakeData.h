#pragma once

#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

// A camera shake as its users set it: how hard and for how long (seconds).
struct ShakeData
{
    float Power = 0.0f;
    float Time = 0.0f;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Power", Power);
        visitor("Time", Time);
    }
};

} // namespace Quorvane::CameraStuff
