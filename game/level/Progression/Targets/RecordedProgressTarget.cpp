/*
 * Implements the parts of a step that rest on its single progression record: saving, loading and
 * reflection go to that record, and the look position is the step's own transform.
 */
#include "game/level/Progression/Targets/RecordedProgressTarget.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Level::Progression
{

engine::Vector3 RecordedProgressTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

void RecordedProgressTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void RecordedProgressTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void RecordedProgressTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
}

// Deliberately does nothing with the services, so a derived kind overrides it only when it needs
// one of them.
void RecordedProgressTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                           Quorvane::Progression::LevelProgression&,
                                           engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
}

} // namespace Quorvane::Level::Progression
