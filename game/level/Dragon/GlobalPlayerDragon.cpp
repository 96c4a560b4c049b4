#include "game/level/Dragon/GlobalPlayerDragon.h"

#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

namespace Quorvane::Dragon
{

void GlobalPlayerDragon::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger)
{
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
}

void GlobalPlayerDragon::Initialize()
{
    Core::SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    _eggRaised = global.GetBool("egg_raised", false);
    // The key as the game has always spelt it.
    _dragonVisual = global.GetInt("gradon_visual", 0);
}

} // namespace Quorvane::Dragon
