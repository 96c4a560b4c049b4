#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
class MapLoadScenePoint;
} // namespace Quorvane::Map

namespace Quorvane::Combat
{
namespace Raid
{
class ActiveRaidData;
} // namespace Raid
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::Core
{
namespace AnalyticsAndAdvertisement
{
class IGameAds;
}
namespace Raids
{
class StaticRaidData;
class StaticRaidGroupData;
} // namespace Raids
} // namespace Quorvane::Core

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::UI
{
class BaseDisplayWindow;
}

namespace Quorvane::UI::Map
{

class RaidProgressDisplay;
class RaidSetupDisplay;
namespace RaidSelection
{
class RaidSelectionDisplay;
}

// The map's answers on the gameplay canvas: a tapped location loads its scene, a tapped raid point opens the
// raid selection, a tapped raid icon its progress, and a raid's return closes the progress window that shows
// it. Owns the three raid windows, which belong to the map: closing the map closes whichever of them is open, so
// that none is left over the scene without the map under it.
class GlobalMapUI final : public engine::Component
{
public:
    // The audio player is optional.
    void Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                   Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                   Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer, Quorvane::Map::IGlobalMap& globalMap,
                   Audio::IGlobalAudioPlayer* audioPlayer, Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                   MetaStorages::IMainMetaStorage& mainMetaStorage);
    // Once, after Construct: the three windows start closed, then the map's and the raids' events are followed.
    void Initialize();

    void ShowSelectRaid(Core::Raids::StaticRaidGroupData& groupData);
    // The progress window when that raid runs, else the setup window.
    void ShowRaidSetupOrProgress(Core::Raids::StaticRaidData& raidData);

    // The three windows, for the raid tutorials and the analytics triggers.
    Map::RaidSetupDisplay* RaidSetupDisplay() const { return _raidSetupDisplay.Get(); }
    Map::RaidProgressDisplay* RaidProgressDisplay() const { return _raidProgressDisplay.Get(); }
    Map::RaidSelection::RaidSelectionDisplay* RaidSelectionDisplay() const { return _raidSelectionDisplay.Get(); }
    // The setup window if open, else the selection window if open, else the progress window if open, else null.
    BaseDisplayWindow* CurrentOpenedWindow() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnRequestedToLoadMap(Quorvane::Map::MapLoadScenePoint& point);
    void OnActiveRaidReturnedToCity(Combat::Raid::ActiveRaidData& raid);
    void OnMapClosed();
    void Unsubscribe();

    engine::Ref<Map::RaidSetupDisplay> _raidSetupDisplay;
    engine::Ref<Map::RaidProgressDisplay> _raidProgressDisplay;
    engine::Ref<Map::RaidSelection::RaidSelectionDisplay> _raidSelectionDisplay;
    engine::Ref<Quorvane::Map::IGlobalMap> _globalMap;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;

    engine::EventToken _loadMapToken;
    engine::EventToken _startRaidToken;
    engine::EventToken _showProgressToken;
    engine::EventToken _returnedToken;
    engine::EventToken _mapClosedToken;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Map
