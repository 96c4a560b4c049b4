#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core
{
class SceneData;
namespace Raids
{
class StaticRaidData;
class StaticRaidGroupData;
} // namespace Raids
} // namespace Quorvane::Core

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Combat::Raid
{
class ActiveRaidData;
} // namespace Quorvane::Combat::Raid

namespace Quorvane::Map
{
class GlobalMapSquadIcon;
}

namespace Quorvane::Map
{

class IGlobalMap;
class IGlobalMapRoads;
class MapInteractablePoint;
class MapStartRaidPoint;

// The map object: its points, and the roads with the running raids' icons. Active only while the map is open.
class GlobalMapVisual final : public engine::Component
{
public:
    void Construct(IGlobalMap& map, Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   Audio::IGlobalAudioPlayer& audioPlayer);
    // Initialises the points, enables the raid points with completed raids, shows the points of the mission
    // raid, starts the roads and follows the raids service.
    void Initialize();

    // Refreshes every raid point's completed count, activates the map object, then the mission raid's glow.
    void Show();
    void Hide();

    // Gives a point made at run time (a raid icon) the map, the visual and the audio player.
    void ConstructInteractablePoint(MapInteractablePoint& point);

    // Searched from the last raid point to the first.
    MapStartRaidPoint* TryFindMapPointWithRaidData(const Core::Raids::StaticRaidData& raidData) const;
    MapStartRaidPoint* TryFindRaidPointWithRaidGroup(const Core::Raids::StaticRaidGroupData& raidGroupData) const;
    // The first static point that loads that scene or holds a raid played in it.
    MapInteractablePoint* TryFindMapPointWithScene(const Core::SceneData& sceneData) const;
    // The shown icon of that running raid, searched from the last to the first; null without roads or icon.
    Map::GlobalMapSquadIcon* TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData& raidData) const;

    engine::Vector2 Min() const { return _min; }
    engine::Vector2 Max() const { return _max; }
    MapInteractablePoint* MainCityPoint() const { return _mainCityPoint.Get(); }
    const std::vector<engine::Ref<MapStartRaidPoint>>& RaidPoints() const { return _raidPoints; }
    Core::Raids::GlobalGameRaidsPlayer* RaidsPlayer() const { return _globalGameRaidsPlayer.Get(); }
    IGlobalMap* Map() const { return _globalMap.Get(); }
    Audio::IGlobalAudioPlayer* AudioPlayer() const { return _audioPlayer.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The mission raid while it was never completed, else null.
    Core::Raids::StaticRaidData* PendingMissionRaid() const;
    void TryActivateRaidGlow();
    void ActivateRaidMapPoint(Core::Raids::StaticRaidData* raidData);
    void OnRaidCompleted(Core::Raids::StaticRaidData& raidData);

    engine::Vector2 _min{-10.0f, -10.0f};
    engine::Vector2 _max{10.0f, 10.0f};
    // The roads and raid icons; optional.
    engine::Ref<IGlobalMapRoads> _roads;
    engine::Ref<MapInteractablePoint> _mainCityPoint;
    std::vector<engine::Ref<MapInteractablePoint>> _staticInteractablePoints;

    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
    engine::Ref<IGlobalMap> _globalMap;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;

    // The raid-group points among the static points, in their order.
    std::vector<engine::Ref<MapStartRaidPoint>> _raidPoints;
    bool _initialized = false;
};

} // namespace Quorvane::Map
