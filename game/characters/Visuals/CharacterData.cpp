#include "game/characters/Visuals/CharacterData.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/SoundPick.h"

namespace Quorvane::Characters::Visual
{

CharacterCape* CharacterData::CapeTemplate() const
{
    return _capeTemplate.Get();
}

Core::Sounds::SoundData* CharacterData::RandomHitSound() const
{
    return RandomSoundOrNull(_customHitSounds);
}

Core::Sounds::SoundData* CharacterData::RandomDeathSound() const
{
    return RandomSoundOrNull(_customDeathSounds);
}

void CharacterData::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobs::StaticOpenVisualData::Reflect(visitor);
    visitor("_workSpeedType", _workSpeedType);
    visitor("_fancyName", _fancyName);
    visitor("_icon", _icon);
    visitor("_dataName", _dataName);
    visitor("_movementData", _movementData);
    visitor("_multipliersData", _multipliersData);
    visitor("_bodyMesh", _bodyMesh);
    visitor("_headMesh", _headMesh);
    visitor("_customHitSounds", _customHitSounds);
    visitor("_customDeathSounds", _customDeathSounds);
    visitor("_capeTemplate", _capeTemplate);
}

} // namespace Quorvane::Characters::Visual
