#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Targets/RecordedProgressTarget.h"

namespace Quorvane::Environment::Chests
{
class Chest;
}

namespace Quorvane::Level::Progression
{

// The step of opening a given chest: done when it opens, or at once when it is open already when the step becomes
// active. Its opened flag is never set: a chest is closed again whenever its scene loads, and so the step is
// played again.
class OpenChestProgressionTarget final : public RecordedProgressTarget
{
public:
    bool CanSafelySkip() const override { return true; }
    Quorvane::Progression::MissionData* Mission() const override { return _mission.Get(); }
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

    engine::Ref<Quorvane::Progression::MissionData> _mission;
    engine::Ref<Environment::Chests::Chest> _chestToOpen;
};

} // namespace Quorvane::Level::Progression
