#pragma once

#include "engine/core/Ref.h"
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

// The progression step of the inventory holding enough of one kind, however it got there. It looks at its
// activation and at every unit of the kind added; its mission is never updated.
class GetMetaResourcesProgressionTarget : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    GetMetaResourcesProgressionTarget();

    bool CanSafelySkip() const override { return true; }
    // Stops following the inventory and completes; not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its kind, or a scene without an inventory, is a configuration error.
    void OnInitialized() override;
    // Already enough: completes at once.
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    int _resourcesCountToComplete = 0;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    StackedSubscription<MetaStorages::IMetaStorage&, WorldResources::WorldResourceType&> _resourceAdded;

    bool HasEnough() const;
    void OnResourceAdded(WorldResources::WorldResourceType& resourceType);
    void StopFollowing();
};

} // namespace Quorvane::Level::Progression
