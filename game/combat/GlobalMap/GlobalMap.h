#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core
{
class ISceneChanger;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Combat::Raid
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Combat
{

// The world map, made from its template under the project services. So far it knows whether it is available and
// which scene's camera and input it would use; it shows nothing yet.
class GlobalMap final : public engine::Component, public IGlobalMap
{
public:
    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger,
                   Raid::GlobalGameRaidsPlayer& globalGameRaidsPlayer, Audio::IGlobalAudioPlayer& globalAudioPlayer);
    // Reads whether the map was made available.
    void Initialize();

    void SetLevelServices(CameraStuff::ICameraController& cameraController,
                          Characters::IPlayerInput& playerInput) override;

    bool IsAvailable() const { return _isAvailable; }
    CameraStuff::ICameraController* LevelCameraController() const { return _cameraController.Get(); }

private:
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Raid::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    bool _isAvailable = false;
};

} // namespace Quorvane::Combat
