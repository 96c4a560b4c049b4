#include "game/combat/GlobalMap/GlobalMap.h"

#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

namespace Quorvane::Combat
{

void GlobalMap::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger,
                          Raid::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                          Audio::IGlobalAudioPlayer& globalAudioPlayer)
{
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<Core::ISceneChanger>(sceneChanger);
    _globalGameRaidsPlayer = engine::Ref<Raid::GlobalGameRaidsPlayer>(globalGameRaidsPlayer);
    _globalAudioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(globalAudioPlayer);
}

void GlobalMap::Initialize()
{
    _isAvailable = _saveLoadSystem->GlobalScope().GetBool("global_map_available", false);
}

void GlobalMap::SetLevelServices(CameraStuff::ICameraController& cameraController,
                                 Characters::IPlayerInput& playerInput)
{
    _cameraController = engine::Ref<CameraStuff::ICameraController>(cameraController);
    _playerInput = engine::Ref<Characters::IPlayerInput>(playerInput);
}

} // namespace Quorvane::Combat
