#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <string>

namespace Quorvane::Level::Progression
{

// What the step kinds share: one saved record (only its opened flag, under its unique name + "_opened") and a
// mission asset of kind TMission, both designer-set under the given field names; arrows look at the step itself.
template <class TMission> class ProgressTargetWithRecord : public ProgressTarget
{
public:
    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override { return GetTransform().Position(); }
    Quorvane::Progression::MissionData* Mission() const override { return _missionData.Get(); }
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override
    {
        _progressionData.LoadAllData(saveLoadSystem);
    }
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override
    {
        _progressionData.SaveAllData(saveLoadSystem);
    }
    void OpenFromLoadedData() override {}

    void Reflect(engine::FieldVisitor& visitor) override
    {
        ProgressTarget::Reflect(visitor);
        visitor(_recordField, _progressionData);
        visitor(_missionField, _missionData);
    }

protected:
    explicit ProgressTargetWithRecord(const char* recordField = "_progressionData",
                                      const char* missionField = "_missionData")
        : _recordField(recordField), _missionField(missionField)
    {
    }

    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>, Quorvane::Progression::LevelProgression&,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem>) override
    {
    }
    void OnInitialized() override {}

    // Done: the record says so, for the group to save.
    void MarkOpened() { _progressionData.SetIsOpened(true); }
    // Records the step opened and raises its completion.
    void MarkOpenedAndComplete()
    {
        MarkOpened();
        InvokeCompleted();
    }

    TMission* OwnMission() const { return _missionData.Get(); }
    const Quorvane::Progression::ObjectProgressionData& ProgressionData() const { return _progressionData; }

private:
    const char* _recordField;
    const char* _missionField;
    Quorvane::Progression::ObjectProgressionData _progressionData;
    engine::Ref<TMission> _missionData;
};

} // namespace Quorvane::Level::Progression
