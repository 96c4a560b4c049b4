#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Animator;
}

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::JobAdditions
{

// Keeps a job's animator still until the job starts working.
class DisableAnimatorBeforeStartJob final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    void OnJobStarted(WorldJob& job);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<WorldJob> _mainJob;
};

} // namespace Quorvane::WorldJobs::JobAdditions
