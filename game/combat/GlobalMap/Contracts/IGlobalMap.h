#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::Core
{
class ISceneChanger;
namespace Raids
{
class StaticRaidData;
class StaticRaidGroupData;
} // namespace Raids
} // namespace Quorvane::Core

namespace Quorvane::Map
{

class GlobalMapVisual;
class MapLoadScenePoint;

// The world map, a project service: an overlay opened from any gameplay scene to send raids and travel. Every
// gameplay scene hands it the scene's camera rig and input. Its taps become requests that the map windows answer.
// Its events lose every listener at each scene unload: listeners are scene objects and subscribe again.
class IGlobalMap : public IProjectService
{
public:
    using MapEvent = engine::Event<IGlobalMap&>;
    using LoadSceneEvent = engine::Event<MapLoadScenePoint&>;
    using RaidGroupEvent = engine::Event<Core::Raids::StaticRaidGroupData&>;
    using RaidEvent = engine::Event<Core::Raids::StaticRaidData&>;

    virtual bool IsOpened() const = 0;
    // The saved availability flag: whether the HUD offers the map.
    virtual bool AvailableForPlayer() const = 0;
    // Null when the map template has no visual.
    virtual GlobalMapVisual* Visual() const = 0;
    virtual Core::ISceneChanger& SceneChanger() const = 0;

    virtual void SetLevelServices(CameraStuff::ICameraController& cameraController,
                                  Characters::IPlayerInput& playerInput) = 0;
    // Nothing when already open; warns and stays closed in a scene that handed no rig or input.
    virtual void ActivateMap() = 0;
    // Nothing when already closed.
    virtual void DeactivateMap() = 0;
    // Only the first time: saves the flag and raises BecameAvailableForPlayer.
    virtual void MarkAsAvailableForPlayer() = 0;
    virtual void RequestLoadLevel(MapLoadScenePoint& point) = 0;
    virtual void RequestStartRaid(Core::Raids::StaticRaidGroupData& raidGroup) = 0;
    virtual void RequestShowRaidProgress(Core::Raids::StaticRaidData& raidData) = 0;

    virtual MapEvent& BecameAvailableForPlayer() = 0;
    virtual LoadSceneEvent& RequestedToLoadMap() = 0;
    virtual RaidGroupEvent& RequestedToStartRaid() = 0;
    virtual RaidEvent& RequestedToShowRaidProgress() = 0;
    virtual MapEvent& Opened() = 0;
    virtual MapEvent& Closed() = 0;
};

} // namespace Quorvane::Map
