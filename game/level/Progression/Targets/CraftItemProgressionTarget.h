#pragma once

#include "engine/core/Ref.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"
#include "game/level/Progression/Targets/StackedSubscription.h"

namespace Quorvane::MetaStorages
{
class IMetaStorage;
class IMainMetaStorage;
} // namespace Quorvane::MetaStorages

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Level::Progression
{

// The progression step of owning enough items of one kind in the inventory (crafted or gathered). Its counting
// mission follows the inventory's count while it is active. Already owned at its activation, it completes one
// frame later.
class CraftItemProgressionTarget : public ProgressTargetWithRecord<Missions::CountingMissionData>
{
public:
    CraftItemProgressionTarget();

    bool CanSafelySkip() const override { return true; }
    // Stops following the inventory and completes; not guarded, so a count reaching the target while the next-frame
    // completion waits completes it twice.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its kind, or a scene without an inventory, is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    int _resourcesToCraftCount = 1;
    engine::Ref<WorldResources::WorldResourceType> _resourceToCraft;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    StackedSubscription<MetaStorages::IMetaStorage&, WorldResources::WorldResourceType&, int> _countChanged;

    void OnCountChanged(WorldResources::WorldResourceType& resourceType, int count);
    void UpdateMission(int count);
    void StopFollowing();
};

} // namespace Quorvane::Level::Progression
