#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::Openers
{

// Opens one world job: every operation is the job's own. The job has no saved state of its own.
class JobWorldOpener final : public OpenTarget
{
public:
    WorldJob* Job() const { return _job.Get(); }

    SpawnAnimations::SpawnAnimation* SpawnAnimation() const override;
    int SubVisualsCount() const override;
    engine::Vector3 Position() const override;
    void Initialize() override {}
    void ActivateVariant(int index) override;
    StaticOpenVisualData* GetStaticVisualData(int index) const override;
    void LoadAdditionalData(const Core::SaveLoad::UniqueObjectData&, Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAdditionalData(const Core::SaveLoad::UniqueObjectData&, Core::SaveLoad::ISaveLoadSystem&) override {}
    void SetObjectActive(bool value) override;
    void StartWorking() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // The job must be set (checked at every use, as a configuration error).
    WorldJob& CheckedJob() const;

    engine::Ref<WorldJob> _job;
};

} // namespace Quorvane::WorldJobs::Openers
