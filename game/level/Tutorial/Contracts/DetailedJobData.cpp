/*
 * Checks the serialized links of one production step and finds the job its result storage belongs
 * to. A missing link is thrown as an error, while a failed job search is only logged: the step
 * stays usable, and callers must expect a null ResultStorageJob.
 */
#include "game/level/Tutorial/Contracts/DetailedJobData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <string>

namespace Quorvane::Tutorial::DetailedArrows
{

void DetailedJobData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_resultResource", _resultResource);
    visitor("_produceJob", _produceJob);
    visitor("_preProducingStorages", _preProducingStorages);
    visitor("_resultResourceStorage", _resultResourceStorage);
    visitor("_previousJobs", _previousJobs);
}

void DetailedJobData::Initialize()
{
    if (_initialized)
        return;
    if (!_resultResource)
        Helpers::ThrowMisconfigured(*this, "DetailedJobData", "has no _resultResource");
    if (!_produceJob)
        Helpers::ThrowMisconfigured(*this, "DetailedJobData", "has no _produceJob");
    if (!_resultResourceStorage)
        Helpers::ThrowMisconfigured(*this, "DetailedJobData", "has no _resultResourceStorage");
    for (const auto& storage : _preProducingStorages)
        if (!storage)
            Helpers::ThrowMisconfigured(*this, "DetailedJobData", "has an empty slot in _preProducingStorages");
    for (const auto& previous : _previousJobs)
        if (!previous)
            Helpers::ThrowMisconfigured(*this, "DetailedJobData", "has an empty slot in _previousJobs");
    // Set before the job search, so a failed search is not repeated and the step still counts as
    // initialised.
    _initialized = true;

    WorldJobs::WorldJob* job = _resultResourceStorage->GetComponentInParent<WorldJobs::WorldJob>();
    // A storage placed under the producing job finds that same job, which is refused because the
    // storage job has to be a separate one.
    if (!job || job == _produceJob.Get())
    {
        engine::Log::Error(
            "Result Storage Job For " + _resultResourceStorage->GetGameObject().Name() + " In Not Valid!", this);
        return;
    }
    _resultStorageJob.Reset(job);
}

engine::Vector3 DetailedJobData::Position() const
{
    // Without the check, asking for the position of a step whose job is not set would dereference
    // null.
    return _produceJob ? _produceJob->Position() : engine::Vector3{0.0f};
}

} // namespace Quorvane::Tutorial::DetailedArrows
