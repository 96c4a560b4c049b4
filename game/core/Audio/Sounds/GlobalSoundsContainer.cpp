/*
 * Picks sounds from the shared lists and names the container's fields for serialization. Footsteps
 * are looked up by surface first and then drawn at random from the list found.
 */
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Maker/Extensions.h"

namespace Quorvane::Core::Sounds
{

SoundData* GlobalSoundsContainer::RandomOf(const SoundList& sounds)
{
    return Extensions::RandomItemOrDefault(sounds).Get();
}

SoundData* GlobalSoundsContainer::GetFootstepOfType(SurfaceSoundType type) const
{
    // Only a missing entry falls back to Ground. If Sand has no entry, a Ground step is picked; if
    // Sand has an empty list, the result is null.
    const SoundList* sounds = _footsteps.Find(type);
    if (!sounds)
        sounds = _footsteps.Find(SurfaceSoundType::Ground);
    return sounds ? RandomOf(*sounds) : nullptr;
}

void GlobalSoundsContainer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_pickUpResource", _pickUpResource);
    visitor("_spendResource", _spendResource);
    visitor("_defaultHitSounds", _defaultHitSounds);
    visitor("_defaultSwingSounds", _defaultSwingSounds);
    visitor("_defaultDeathSounds", _defaultDeathSounds);
    visitor("_defaultOpenDoorSounds", _defaultOpenDoorSounds);
    visitor("_defaultCloseDoorSounds", _defaultCloseDoorSounds);
    visitor("_footsteps", _footsteps);
    visitor("_clickActive", _clickActive);
    visitor("_clickFail", _clickFail);
}

} // namespace Quorvane::Core::Sounds
