#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Progression
{
class SimpleMessageMissionData;
}

namespace Quorvane
{

// The progression step of completing a raid. It stands so far as the offers use it: it keeps its record, shows
// its object while it is the active step and goes away when it completes; following the raids service (the
// mission raid, seeing the raid completed) comes with the raids.
class CompleteRaidProgressTarget : public Progression::ProgressTarget
{
public:
    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return false; }
    Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    // Its object goes away.
    void OpenFromLoadedData() override;
    // Records it opened, switches its object off and completes.
    void CompleteTarget() override;

    Core::Raids::StaticRaidData* RaidToComplete() const { return _raidToComplete.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    void OnInitialized() override {}
    // Its object comes on.
    void OnBecameActiveTarget() override;

private:
    Progression::ObjectProgressionData _progressionData;
    engine::Ref<Progression::SimpleMessageMissionData> _missionData;
    engine::Ref<Core::Raids::StaticRaidData> _raidToComplete;
};

} // namespace Quorvane
