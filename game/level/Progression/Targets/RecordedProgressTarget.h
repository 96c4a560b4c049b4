#pragma once

#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Level::Progression
{

// A step kind whose saved state is its one opened record: whether it is done, its analytics context and its save
// name come from the record, which its group loads and saves. Kinds point at their own place unless they say
// otherwise, and take no services unless they say so.
class RecordedProgressTarget : public ProgressTarget
{
public:
    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;

    // The base's fields, then the record.
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // Done: the record says so, for the group to save.
    void MarkOpened() { _progressionData.SetIsOpened(true); }

private:
    Quorvane::Progression::ObjectProgressionData _progressionData;
};

} // namespace Quorvane::Level::Progression
