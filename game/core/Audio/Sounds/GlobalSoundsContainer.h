#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/SerializableMap.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Audio/Sounds/SurfaceSoundType.h"

#include <vector>

namespace Quorvane::Core::Sounds
{

// The game's shared one-shot sounds. The "default" sounds are a random pick of their list; an empty list
// gives none, and none plays nothing.
class GlobalSoundsContainer : public engine::Asset
{
public:
    using SoundList = std::vector<engine::Ref<SoundData>>;

    SoundData* PickUpResource() const { return _pickUpResource.Get(); }
    SoundData* SpendResource() const { return _spendResource.Get(); }
    SoundData* ClickActive() const { return _clickActive.Get(); }
    SoundData* ClickFail() const { return _clickFail.Get(); }
    SoundData* HitSoundDefault() const { return RandomOf(_defaultHitSounds); }
    SoundData* SwingSoundDefault() const { return RandomOf(_defaultSwingSounds); }
    SoundData* DeathSoundDefault() const { return RandomOf(_defaultDeathSounds); }
    SoundData* OpenDoorSoundDefault() const { return RandomOf(_defaultOpenDoorSounds); }
    SoundData* CloseDoorSoundDefault() const { return RandomOf(_defaultCloseDoorSounds); }
    // A random footstep of the surface, or of Ground when the surface has no list; none for an empty list.
    SoundData* GetFootstepOfType(SurfaceSoundType type) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    static SoundData* RandomOf(const SoundList& sounds);

    engine::Ref<SoundData> _pickUpResource;
    engine::Ref<SoundData> _spendResource;
    SoundList _defaultHitSounds;
    SoundList _defaultSwingSounds;
    SoundList _defaultDeathSounds;
    SoundList _defaultOpenDoorSounds;
    SoundList _defaultCloseDoorSounds;
    engine::SerializableMap<SurfaceSoundType, SoundList> _footsteps;
    engine::Ref<SoundData> _clickActive;
    engine::Ref<SoundData> _clickFail;
};

} // namespace Quorvane::Core::Sounds
