/*
 * Draws the sound's pitch and names its fields for serialization.
 */
#include "game/core/Audio/Sounds/SoundData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Core::Sounds
{

float SoundData::RandomPitch() const
{
    // With the default range of 0.9 to 1.1, one call may give 0.95 and the next 1.08; a caller
    // needing the same pitch twice must keep it.
    return Helpers::VectorExtensions::AsRandomRange(_pitchRange);
}

void SoundData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_audioClip", _audioClip);
    visitor("_audioMixerGroup", _audioMixerGroup);
    visitor("_loop", _loop);
    visitor("_volume", _volume);
    visitor("_pitchRange", _pitchRange);
}

} // namespace Quorvane::Core::Sounds
