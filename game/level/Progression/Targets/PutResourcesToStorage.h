#pragma once

#include "engine/core/Ref.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"
#include "game/level/Progression/Targets/StackedSubscription.h"

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::Progression
{

// The progression step of a storage in the scene holding enough items of one kind. It counts at its activation and
// at every item of the kind added; items taken out are not followed, so the mission shows the last count until the
// next addition.
class PutResourcesToStorage : public ProgressTargetWithRecord<Missions::CountingMissionData>
{
public:
    PutResourcesToStorage();

    bool CanSafelySkip() const override { return true; }
    // Stops following the storage and completes; not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its storage or kind is a configuration error.
    void OnInitialized() override;
    // Already enough there: completes at once, the mission untouched.
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    int _resourcesCountToPut = 0;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    engine::Ref<WorldResources::WorldResourcesHolder> _resourceHolderToCheck;
    StackedSubscription<WorldResources::WorldResourcesHolder&, WorldResources::WorldResource&> _resourceAdded;

    void OnResourceAdded(WorldResources::WorldResource& item);
    void UpdateMission(int count);
    void StopFollowing();
};

} // namespace Quorvane::Level::Progression
