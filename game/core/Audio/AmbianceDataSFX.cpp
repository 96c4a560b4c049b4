/*
 * Looks up the sounds of a music or ambient type and returns a reference to the stored list, or to
 * one shared empty list when the type has no entry.
 */
#include "game/core/Audio/AmbianceDataSFX.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Audio
{

namespace
{
// Lives at namespace scope because the getters return references that outlast the call.
const AmbianceDataSFX::SoundList NoSounds;
}

const AmbianceDataSFX::SoundList& AmbianceDataSFX::GetMusicSoundsOfType(MusicType type) const
{
    const SoundList* sounds = _backgroundMusic.Find(type);
    return sounds ? *sounds : NoSounds;
}

const AmbianceDataSFX::SoundList& AmbianceDataSFX::GetAmbientSound(AmbientSoundType type) const
{
    const SoundList* sounds = _ambientSound.Find(type);
    return sounds ? *sounds : NoSounds;
}

void AmbianceDataSFX::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_backgroundMusic", _backgroundMusic);
    visitor("_ambientSound", _ambientSound);
}

} // namespace Quorvane::Audio
