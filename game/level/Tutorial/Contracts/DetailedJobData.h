#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"

#include <span>
#include <vector>

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldResources
{
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Tutorial::DetailedArrows
{

// One step of a production chain, as the detailed arrows walk it back: the resource made, the job making it, the
// storages feeding that job, where the made items land, and the steps making this one's inputs. Its position is
// the producing job's.
class DetailedJobData final : public engine::Component, public Characters::IPositionProvider
{
public:
    // Once; later calls do nothing. A missing resource, job or storage, or an empty slot in a list, is an error
    // naming this component and the field. Finds the job of the result storage (on its object or the nearest
    // ancestor, inactive ones too); none, or only the producing job, logs an error and leaves it unset.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    WorldResources::WorldResourceType* ResultResource() const { return _resultResource.Get(); }
    WorldJobs::WorldJob* ProduceJob() const { return _produceJob.Get(); }
    std::span<const engine::Ref<WorldResources::WorldResourcesHolder>> PreProducingStorages() const
    {
        return _preProducingStorages;
    }
    WorldResources::WorldResourcesHolder* ResultResourceStorage() const { return _resultResourceStorage.Get(); }
    std::span<const engine::Ref<DetailedJobData>> PreviousJobs() const { return _previousJobs; }
    // Null before Initialize, or when it found none.
    WorldJobs::WorldJob* ResultStorageJob() const { return _resultStorageJob.Get(); }
    // The producing job's position; the origin without one. [Units: wu]
    engine::Vector3 Position() const override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resultResource;
    engine::Ref<WorldJobs::WorldJob> _produceJob;
    std::vector<engine::Ref<WorldResources::WorldResourcesHolder>> _preProducingStorages;
    engine::Ref<WorldResources::WorldResourcesHolder> _resultResourceStorage;
    std::vector<engine::Ref<DetailedJobData>> _previousJobs;
    engine::Ref<WorldJobs::WorldJob> _resultStorageJob;
    bool _initialized = false;
};

} // namespace Quorvane::Tutorial::DetailedArrows
