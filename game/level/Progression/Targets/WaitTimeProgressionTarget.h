#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Progression
{
class SimpleMessageMissionData;
}

namespace Quorvane::Level::Progression
{

// The progression step of waiting: it completes a set time of game time after it became active. An activation
// while its object is off (the resume marks the step active while its group is still hidden) starts no timer.
class WaitTimeProgressionTarget : public ProgressTarget
{
public:
    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return true; }
    Quorvane::Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void OpenFromLoadedData() override {}
    // Once: the timer and a skip may both come.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    void OnInitialized() override {}
    void OnBecameActiveTarget() override;

private:
    Quorvane::Progression::ObjectProgressionData _progressionData;
    engine::Ref<Quorvane::Progression::SimpleMessageMissionData> _missionData;
    // [Units: s] Not negative.
    float _waitTime = 3.0f;
};

} // namespace Quorvane::Level::Progression
