#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::WorldResources
{

// How one resource tier is shown: its badge, name and colour.
struct TierData
{
    engine::Ref<engine::Sprite> Icon; // may be none
    std::string TierName;
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Icon", Icon);
        visitor("TierName", TierName);
        visitor("Color", Color);
    }
};

} // namespace Quorvane::WorldResources
