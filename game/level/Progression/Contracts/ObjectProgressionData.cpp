/*
 * Reads and writes a step's opened flag through one key built from its unique name, so a renamed
 * object no longer finds the flag stored under its old name.
 */
#include "game/level/Progression/Contracts/ObjectProgressionData.h"

#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"

namespace Quorvane::Progression
{

const std::string& ObjectProgressionData::UniqueName() const
{
    // Callers get a reference, so the fallback string has to outlive the call.
    static const std::string none;
    const Core::SaveLoad::UniqueObjectData* data = _uniqueObjectData.Get();
    return data ? data->UniqueName() : none;
}

std::string ObjectProgressionData::EventContext() const
{
    return UniqueName();
}

void ObjectProgressionData::LoadAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _isOpened = saveLoadSystem.SceneScope().GetBool(OpenedKey(), false);
}

void ObjectProgressionData::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    saveLoadSystem.SceneScope().SaveBool(OpenedKey(), _isOpened);
}

void ObjectProgressionData::Reflect(engine::FieldVisitor& visitor)
{
    // The opened flag is not visited: it comes from the save, through LoadAllData.
    visitor("_uniqueObjectData", _uniqueObjectData);
}

} // namespace Quorvane::Progression
