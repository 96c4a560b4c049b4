#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <vector>

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Combat
{
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::Combat::Raid
{

// The raids service: the running raids, the one the hero is playing with its way back, and the completed counts.
// Raids do not advance on their own yet: they stand as they were added. Between a scene-change request and the
// end of that load the service counts as loading (raids would not advance).
class GlobalGameRaidsPlayer final : public engine::Component, public IProjectService
{
public:
    using RaidEvent = engine::Event<Core::Raids::StaticRaidData&>;

    void Construct(Core::ISceneChanger& sceneChanger, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData);
    // After the save system and the roster: follows the scene changes; once.
    void Initialize();

    void AddActiveRaid(ActiveRaidData raid) { _activeRaids.push_back(std::move(raid)); }
    const std::vector<ActiveRaidData>& ActiveRaids() const { return _activeRaids; }

    // The first running raid, in list order, with the hero and past its travel to the target; false and null
    // when there is none.
    bool HasActiveAndReadyPlayerRaid(ActiveRaidData*& raid);
    // Makes the raid the one the hero plays, selects its soldiers, remembers the way back (the current scene when
    // it is a Default scene, else none) and loads the raid's scene.
    void ActivatePlayerActiveRaid(ActiveRaidData& raid);
    // The remembered way back, or the catalogue's main city when there is none.
    engine::Ref<Core::SceneData> PreviousScene() const;

    // The saved count of the raid's completions; 0 for no raid.
    int GetCompletedRaidsCount(const Core::Raids::StaticRaidData* raidData) const;
    void MarkRaidAsCompleted(Core::Raids::StaticRaidData& raidData);
    RaidEvent& RaidCompleted() { return _raidCompleted; }

    Core::Raids::StaticRaidData* CurrentPlayerPlayingRaid() const { return _currentPlayerPlayingRaid.Get(); }
    void SetCurrentPlayerPlayingRaid(Core::Raids::StaticRaidData* raid) { _currentPlayerPlayingRaid.Reset(raid); }
    bool IsLoadingScene() const { return _isLoadingScene; }

protected:
    void OnDestroy() override;

private:
    void OnRequestedToLoadNewScene(const Core::SceneData& scene);
    void OnSceneLoaded(const Core::SceneData& scene);

    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    std::vector<ActiveRaidData> _activeRaids;
    engine::Ref<Core::Raids::StaticRaidData> _currentPlayerPlayingRaid;
    engine::Ref<Core::SceneData> _previousScene;
    RaidEvent _raidCompleted;
    bool _isLoadingScene = false;
    bool _initialized = false;
};

} // namespace Quorvane::Combat::Raid
