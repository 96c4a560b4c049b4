/*
 * Adds the chosen variant to the opened-flag record: both overrides run the base version first,
 * then handle the index under its own key, and the analytics context carries the index, such as
 * gate_2.
 */
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"

#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

namespace Quorvane::Progression
{

std::string ObjectWithVisualProgressionData::EventContext() const
{
    return UniqueName() + "_" + std::to_string(_visualIndex);
}

void ObjectWithVisualProgressionData::LoadAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    ObjectProgressionData::LoadAllData(saveLoadSystem);
    // With nothing stored the index falls back to 0, the same value as a new record.
    _visualIndex = saveLoadSystem.SceneScope().GetInt(VariantKey(), 0);
}

void ObjectWithVisualProgressionData::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    ObjectProgressionData::SaveAllData(saveLoadSystem);
    saveLoadSystem.SceneScope().SaveInt(VariantKey(), _visualIndex);
}

} // namespace Quorvane::Progression
