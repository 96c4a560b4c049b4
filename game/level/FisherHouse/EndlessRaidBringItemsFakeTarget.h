#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <string_view>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::CameraStuff
{
class ICameraTargetHighlighter;
}

namespace Quorvane::Core
{
namespace AnalyticsAndAdvertisement
{
class IGameAnalytics;
}
namespace Raids
{
class GlobalGameRaidsPlayer;
class StaticRaidData;
} // namespace Raids
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::Progression
{
class MissionData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI
{
namespace CharacterUI
{
class OpenGlobalMapButton;
}
namespace FloatingWindows
{
class FloatingWindowsCanvas;
}
namespace Missions
{
class MissionDisplayUI;
}
} // namespace Quorvane::UI

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::Level::FisherHouse
{

class EndlessSpendZone;
class EndlessZoneActivator;

// The fisher house's endless loop, once its activator lets it run: again and again the hero brings what the next
// raid of the list pays out. Loop k (k from 0) asks the first reward of raid k mod n, times (k div n + 1), at the
// endless spend zone, and makes that raid the world map's mission raid. The arrows and the mission panel lead to
// the zone while the inventory holds the demanded kind, else to the raid start (the map button pulsing); standing
// by the zone without it offers the raid in a floating window. The index and the paid count live in the scene
// scope ("next_boat_raid_index", "boat_stored_resources_amount"); each filled demand flies the camera to the boat,
// sends the analytics level "boat_endless_build_loop_" + k, and raises LoopCompleted(k + 1) before the next
// demand shows, a second later.
//
// A loop that may not run at the scene start hides its object for the visit, unless its activator switches it
// on meanwhile. An empty raid list, a raid without reward or a missing reference is a configuration error.
class EndlessRaidBringItemsFakeTarget final : public engine::Component
{
public:
    static constexpr std::string_view NEXT_RAID_INDEX_KEY = "next_boat_raid_index";
    static constexpr std::string_view STORED_AMOUNT_KEY = "boat_stored_resources_amount";
    static constexpr std::string_view ANALYITC_KEY = "boat_endless_build_loop_";

    using LoopEvent = engine::Event<int>;

    // Once, from the scene's step or at the component's start, whichever comes first.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    bool IsLoopRunning() const { return _loopRunning; }

    // The raid the current demand comes from.
    Core::Raids::StaticRaidData* NextRaid() const;
    // The demands filled so far; read from the save only once the loop runs, else 0.
    int CompletedLoopsCount() const { return _nextRaidIndex; }
    int StoredResourcesAmount() const { return _storedResourcesAmount; }
    // What loop `raidIndex` asks (index 0 or above); an amount past the int range stays at its top.
    WorldResources::ResourcesAmountData DemandOf(int raidIndex) const;
    WorldResources::ResourcesAmountData CurrentDemand() const { return DemandOf(_nextRaidIndex); }

    // (completed loops) after each filled demand.
    LoopEvent LoopCompleted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    void RequireFields() const;
    void FindServices();
    void StartLoop();
    void LoadSavedData();
    void RedirectArrows();
    void UpdateRaidWindow();
    bool HoldsDemandedResource() const;
    void ShowMission(Quorvane::Progression::MissionData* mission);
    void SaveStoredAmount();
    engine::Routine RedirectArrowsAfterDelay();
    engine::Routine ShowNextRaidItemAfterDelay();

    void OnActivateEndlessZone();
    void OnResourceSpent();
    void OnAllResourceSpent();
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);

    engine::Ref<EndlessZoneActivator> _zoneActivator;
    engine::Ref<EndlessSpendZone> _spendZone;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeShowNextRaidItem = 1.0f;
    std::vector<engine::Ref<Core::Raids::StaticRaidData>> _raidsToComplete;
    engine::Ref<Quorvane::Progression::MissionData> _goToRaidMission;
    engine::Ref<Quorvane::Progression::MissionData> _bringItemsMission;
    engine::Ref<engine::Transform> _raidStartPoint;
    // How much longer the camera stays on the boat. [Units: s] [Limit: >= 0]
    float _additionalShowTime = 1.0f;
    engine::Ref<engine::Transform> _boatPoint;

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAnalytics> _gameAnalytics;
    engine::Ref<Map::IGlobalMap> _globalMap;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _cameraTargetHighlighter;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionsCanvas;
    engine::Ref<UI::CharacterUI::OpenGlobalMapButton> _openMapButton;

    bool _initialized = false;
    bool _loopRunning = false;
    int _nextRaidIndex = 0;
    int _storedResourcesAmount = 0;
};

} // namespace Quorvane::Level::FisherHouse
