/*
 * Picks the skin's hit and death sounds through one shared helper and passes the parts and sound
 * lists to the visitor.
 */
#include "game/characters/Visuals/PlayerVisualData.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/SoundPick.h"

namespace Quorvane::Characters::Visual
{

Core::Sounds::SoundData* PlayerVisualData::RandomHitSound() const
{
    // Null is a normal result, for an empty list or for a picked slot that holds no sound, so
    // callers must check.
    return RandomSoundOrNull(_customHitSounds);
}

Core::Sounds::SoundData* PlayerVisualData::RandomDeathSound() const
{
    return RandomSoundOrNull(_customDeathSounds);
}

void PlayerVisualData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_hair", _hair);
    visitor("_body", _body);
    visitor("_cloth", _cloth);
    visitor("_pants", _pants);
    visitor("_customHitSounds", _customHitSounds);
    visitor("_customDeathSounds", _customDeathSounds);
}

} // namespace Quorvane::Characters::Visual
