#include "game/level/Dragon/DragonEgg.h"

#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

namespace Quorvane::Environment::MainCity
{

void DragonEgg::Construct(Characters::Player& player, CameraStuff::ICameraController& cameraController,
                          Characters::IPlayerInput& playerInput, Audio::IGlobalAudioPlayer& globalAudioPlayer,
                          Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _player.Reset(&player);
    _cameraController.Reset(&cameraController);
    _playerInput.Reset(&playerInput);
    _globalAudioPlayer.Reset(&globalAudioPlayer);
    _saveLoadSystem.Reset(&saveLoadSystem);
}

void DragonEgg::UpgradeEgg(const std::function<void()>& onCutsceneFinished)
{
    ++_upgradesCount;
    if (onCutsceneFinished)
        onCutsceneFinished();
}

} // namespace Quorvane::Environment::MainCity
