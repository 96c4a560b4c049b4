#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/SerializableMap.h"
#include "game/core/Audio/Contracts/AmbientSoundType.h"
#include "game/core/Audio/Contracts/MusicType.h"
#include "game/core/Audio/Sounds/SoundData.h"

#include <vector>

namespace Quorvane::Audio
{

// The music tracks of each theme and the ambient loops of each environment.
class AmbianceDataSFX : public engine::Asset
{
public:
    using SoundList = std::vector<engine::Ref<Core::Sounds::SoundData>>;

    // Empty for a type that has no list.
    const SoundList& GetMusicSoundsOfType(MusicType type) const;
    const SoundList& GetAmbientSound(AmbientSoundType type) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::SerializableMap<MusicType, SoundList> _backgroundMusic;
    engine::SerializableMap<AmbientSoundType, SoundList> _ambientSound;
};

} // namespace Quorvane::Audio
