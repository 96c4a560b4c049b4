#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Sounds/SoundData.h"

namespace Quorvane::Level::Cutscenes
{

// A sound a cut-scene plays some time after it starts.
struct DelayedSound
{
    // [Units: s] [Limit: >= 0]
    float Delay = 0.0f;
    engine::Ref<Core::Sounds::SoundData> Sound;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Delay", Delay);
        visitor("Sound", Sound);
    }
};

} // namespace Quorvane::Level::Cutscenes
