#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Tutorial/Contracts/ArrowTargetChanger.h"
#include "game/level/Tutorial/Contracts/TargetState.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
} // namespace Quorvane::Progression

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::SpendZones
{
class IResourceSpendZone;
class ResourceSpendZone;
} // namespace Quorvane::SpendZones

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Tutorial::DetailedArrows
{

class DetailedJobData;

// The production scenes' guidance. While a spend-zone step is current it points the ground arrows at the zone when
// the hero has something the zone still needs, else at the pile that holds such a resource, else at the job that
// must run to make it, walking the production chain back; every change of destination waits 2 s. Steps without a
// zone get the arrows at their look position at once. It starts once `_startsAfter` is opened (at once without
// one), then switches the progression arrows' automatic mode off for the rest of the scene and never back on.
//
// The scene's bootstrap calls Construct, then Initialize. Everything after runs on events; per frame only the
// waiting destination's clock moves.
class DetailedArrowsTutorial final : public engine::Component
{
public:
    // Takes the hero's carried pile and inventory with him.
    void Construct(Progression::LevelProgression& levelProgression, Characters::Player& player,
                   Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                   Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression);
    // Once. Initialises every chain entry (an empty slot in `_jobsAndResourceData`, an entry's missing link, or
    // `_previousJobs` coming back to an entry, is an error naming the component and the field), then starts the
    // guidance now or when `_startsAfter` completes.
    void Initialize();

    bool IsConstructed() const { return static_cast<bool>(_player); }
    bool IsInitialized() const { return _initialized; }
    bool IsGuiding() const { return _guidanceStarted; }
    TargetState CurrentTargetState() const { return _currentTargetState; }
    SpendZones::ResourceSpendZone* CurrentSpendZoneTarget() const { return _currentSpendZoneTarget.Get(); }
    const ArrowTargetChanger& TargetChanger() const { return _targetChanger; }

    // A world opener's or a tile opener's spend zone and true; any other step, or none, gives null and false.
    static bool TryExtractSpendZoneFromTarget(const Level::Progression::ProgressTarget* progressTarget,
                                              SpendZones::IResourceSpendZone*& spendZone);
    // True when the character carries, or holds in its own storage, a kind the zone still needs.
    static bool CharacterHasAnyResourceToSpendInSpendZone(const Characters::Character& character,
                                                          const SpendZones::IResourceSpendZone& spendZone);
    // The kind's count in the character's storage plus what it carries; 0 without a kind.
    static int CharactersResourcesOfTypeCount(const Characters::Character& character,
                                              const WorldResources::WorldResourceType* resourceType);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartGuidance();
    void OnStartsAfterCompleted(Level::Progression::ProgressTarget& target);
    void OnShowedNewTarget(Level::Progression::ProgressTarget* newTarget);
    void UpdateDestination();
    void PointAtJob();
    WorldJobs::WorldJob* ChooseJob(DetailedJobData* entry);
    bool ShouldProduce(const DetailedJobData& entry) const;
    // The zone's first unfilled entry of the kind; how many are still missing there, 0 when it needs none.
    int StillNeeded(const WorldResources::WorldResourceType* resourceType) const;
    void SubscribeToZone(SpendZones::ResourceSpendZone& zone);
    void UnsubscribeFromZone();
    void OnHeroOrStorageChanged();
    void OnMetaStorageChanged(MetaStorages::IMetaStorage& storage, WorldResources::WorldResourceType& type);
    void OnHolderChanged(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& item);
    void OnShowedTarget(Level::Progression::ProgressTarget& newTarget) { OnShowedNewTarget(&newTarget); }
    void OnResourceSpent(SpendZones::ResourceSpendZone& zone, WorldResources::WorldResourceType& type);
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);
    // Lets go of every source still there, when this component goes before them.
    void UnsubscribeAll();

    engine::Ref<Level::Progression::ProgressTarget> _startsAfter;
    ArrowTargetChanger _targetChanger;
    std::vector<engine::Ref<DetailedJobData>> _jobsAndResourceData;
    engine::Ref<SpendZones::ResourceSpendZone> _currentSpendZoneTarget;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    engine::Ref<WorldResources::WorldResourcesHolder> _playerResourceHolder;
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    std::vector<DetailedJobData*> _tempJobs;
    TargetState _currentTargetState = TargetState::None;
    bool _initialized = false;
    bool _guidanceStarted = false;
};

} // namespace Quorvane::Tutorial::DetailedArrows
