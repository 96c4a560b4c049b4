#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Visuals/DragonVisualType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Core
{
class ISceneChanger;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Dragon
{

// The hero's dragon across scenes; so far it reads whether the egg was raised and the chosen look.
class GlobalPlayerDragon final : public engine::Component, public IProjectService
{
public:
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger);
    // After the save system has loaded.
    void Initialize();

    bool EggRaised() const { return _eggRaised; }
    void MarkEggAsRaised()
    {
        _eggRaised = true;
        _saveLoadSystem->GlobalScope().SaveBool("egg_raised", true);
    }
    void SetDragonVisualType(Characters::Visual::DragonVisualType type)
    {
        _dragonVisual = static_cast<int>(type);
        _saveLoadSystem->GlobalScope().SaveInt("gradon_visual", _dragonVisual);
    }
    int DragonVisual() const { return _dragonVisual; }

private:
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    bool _eggRaised = false;
    int _dragonVisual = 0;
};

} // namespace Quorvane::Dragon
