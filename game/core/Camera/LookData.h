#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Camera/LocalFOVData.h"

namespace Quorvane::CameraStuff
{

// Where a fly-to should look, and with which field of view (none: the default one).
struct LookData
{
    engine::Vector3 Position{0.0f};
    engine::Ref<LocalFOVData> FovData;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Position", Position);
        visitor("FovData", FovData);
    }
};

} // namespace Quorvane::CameraStuff
