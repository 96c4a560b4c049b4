#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs
{
class WorldResourcesJobStorage;
}

namespace Quorvane::WorldJobs::JobStates
{

// Completes with no worker as soon as its storage has room (on entry and on every item removed).
class WaitToStorageCanStoreItemsState final : public WorldJobState
{
public:
    bool NeedHumanWorker(Characters::Character&) const override { return false; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override { TryComplete(); }
    void OnStateExited() override {}

private:
    void OnResourceRemoved(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& item);
    void TryComplete();

    engine::Ref<WorldResourcesJobStorage> _storageToCheck;
};

} // namespace Quorvane::WorldJobs::JobStates
