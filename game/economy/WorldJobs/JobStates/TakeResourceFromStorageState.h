#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs
{
class WorldResourcesJobStorage;
}

namespace Quorvane::WorldJobs::JobStates
{

// Completes as soon as its storage holds the wanted resource (on entry and on every item added); the storage is
// the worker its results see.
class TakeResourceFromStorageState final : public WorldJobState
{
public:
    WorldResources::WorldResourceType* ResourceToTake() const { return _resourceToTake.Get(); }
    bool NeedHumanWorker(Characters::Character&) const override { return false; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override { TryComplete(); }
    void OnStateExited() override {}

private:
    void OnResourceAdded(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& item);
    void TryComplete();

    engine::Ref<WorldResources::WorldResourceType> _resourceToTake;
    engine::Ref<WorldResourcesJobStorage> _storageToCheck;
};

} // namespace Quorvane::WorldJobs::JobStates
