#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Environment::Chests
{
class Chest;
}

namespace Quorvane::Level::Progression
{

// The step of opening a given chest: done when it opens, or at once when it is open already when the step becomes
// active. Its opened flag is never set: a chest is closed again whenever its scene loads, and so the step is
// played again.
class OpenChestProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    OpenChestProgressionTarget() : ProgressTargetWithRecord("_progressionData", "_mission") {}

    bool CanSafelySkip() const override { return true; }
    void OpenFromLoadedData() override {}
    void CompleteTarget() override;

    Environment::Chests::Chest* ChestToOpen() const { return _chestToOpen.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its chest is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    void OnChestOpened(Environment::Chests::Chest& chest);
    engine::Ref<Environment::Chests::Chest> _chestToOpen;
};

} // namespace Quorvane::Level::Progression
