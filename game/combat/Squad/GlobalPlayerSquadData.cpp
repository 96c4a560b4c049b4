#include "game/combat/Squad/GlobalPlayerSquadData.h"

#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

namespace Quorvane::Combat
{

void GlobalPlayerSquadData::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
}

void GlobalPlayerSquadData::Initialize()
{
    _nextUid = _saveLoadSystem->GlobalScope().GetInt("player_squad_next_uid", 0);
}

} // namespace Quorvane::Combat
