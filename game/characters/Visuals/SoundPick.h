#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/core/Audio/Sounds/SoundData.h"

#include <vector>

namespace Quorvane::Characters::Visual
{

// A uniformly random sound of the list; null for an empty list.
inline Core::Sounds::SoundData* RandomSoundOrNull(const std::vector<engine::Ref<Core::Sounds::SoundData>>& sounds)
{
    if (sounds.empty())
        return nullptr;
    return sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))].Get();
}

} // namespace Quorvane::Characters::Visual
