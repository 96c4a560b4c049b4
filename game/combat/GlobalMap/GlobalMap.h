#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"

#include <array>
#include <vector>

namespace engine
{
class VirtualCamera;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core
{
class SceneData;
namespace SaveLoad
{
class ISaveLoadSystem;
}
namespace Sounds
{
class SoundData;
}
} // namespace Quorvane::Core

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{

class GlobalMapInput;
class MapInteractablePoint;

// The world map, made from its template under the project services and hidden until opened. Opening switches the
// scene's camera rig to the map camera, blocks the hero's input and hides the joystick; closing gives them back.
// Taps on the map resolve to the point with the greatest sort order under the finger. Every scene unload clears
// the six events (their listeners are scene objects) and closes the map; so does every completed scene load.
class GlobalMap final : public engine::Component, public IGlobalMap, public Characters::IInputBlockerSource
{
public:
    static constexpr const char* AVAILABLE_FOR_PLAYER_KEY = "global_map_available";
    static constexpr float Ray_LENGHT = 100.0f;

    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, Core::ISceneChanger& sceneChanger,
                   Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   Audio::IGlobalAudioPlayer& globalAudioPlayer);
    // Reads the availability, starts the visual, hides it and the input, and follows the scene changer.
    void Initialize();

    bool IsOpened() const override { return _isOpened; }
    bool AvailableForPlayer() const override { return _availableForPlayer; }
    GlobalMapVisual* Visual() const override { return _mapVisual.Get(); }
    Core::ISceneChanger& SceneChanger() const override { return *_sceneChanger; }

    void SetLevelServices(CameraStuff::ICameraController& cameraController,
                          Characters::IPlayerInput& playerInput) override;
    void ActivateMap() override;
    void DeactivateMap() override;
    void MarkAsAvailableForPlayer() override;
    void RequestLoadLevel(MapLoadScenePoint& point) override { _requestedToLoadMap.Raise(point); }
    void RequestStartRaid(Core::Raids::StaticRaidGroupData& raidGroup) override
    {
        _requestedToStartRaid.Raise(raidGroup);
    }
    void RequestShowRaidProgress(Core::Raids::StaticRaidData& raidData) override
    {
        _requestedToShowRaidProgress.Raise(raidData);
    }

    MapEvent& BecameAvailableForPlayer() override { return _becameAvailableForPlayer; }
    LoadSceneEvent& RequestedToLoadMap() override { return _requestedToLoadMap; }
    RaidGroupEvent& RequestedToStartRaid() override { return _requestedToStartRaid; }
    RaidEvent& RequestedToShowRaidProgress() override { return _requestedToShowRaidProgress; }
    MapEvent& Opened() override { return _opened; }
    MapEvent& Closed() override { return _closed; }

    // Resolves a tap at a screen position (pixels) through the scene's main camera.
    void TryActivateMapPoint(engine::Vector2 pixelPosition);

    // Kept for the callers that only ask whether the map is available.
    bool IsAvailable() const { return _availableForPlayer; }
    CameraStuff::ICameraController* LevelCameraController() const { return _cameraController.Get(); }
    GlobalMapInput* Input() const { return _mapInput.Get(); }
    engine::VirtualCamera* MapCamera() const { return _mapCamera.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCameraChanged(CameraStuff::ICameraController& controller, engine::VirtualCamera& newCamera);
    void OnSceneUnloaded(const Core::SceneData& scene);
    void OnSceneLoaded(const Core::SceneData& scene);
    void StopListeningToRig();

    engine::Ref<GlobalMapVisual> _mapVisual;
    engine::Ref<GlobalMapInput> _mapInput;
    engine::Ref<Core::Sounds::SoundData> _openMapSound;
    engine::Ref<Core::Sounds::SoundData> _closeMapSound;
    engine::Ref<engine::VirtualCamera> _mapCamera;
    bool _isOpened = false;
    bool _availableForPlayer = false;

    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;

    std::array<engine::RaycastHit, 32> _cachedHits{};
    std::vector<MapInteractablePoint*> _hitedInteractablePoints;
    engine::Ref<engine::VirtualCamera> _lastActiveCamera;

    MapEvent _becameAvailableForPlayer;
    LoadSceneEvent _requestedToLoadMap;
    RaidGroupEvent _requestedToStartRaid;
    RaidEvent _requestedToShowRaidProgress;
    MapEvent _opened;
    MapEvent _closed;
};

} // namespace Quorvane::Map
