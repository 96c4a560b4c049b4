#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Chest/Chest.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/MissionData.h"

namespace Quorvane::Level::Progression
{

engine::Vector3 OpenChestProgressionTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

void OpenChestProgressionTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void OpenChestProgressionTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void OpenChestProgressionTarget::CompleteTarget()
{
    if (Environment::Chests::Chest* chest = _chestToOpen.Get())
        chest->Opened.Unsubscribe(this, &OpenChestProgressionTarget::OnChestOpened);
    InvokeCompleted();
}

void OpenChestProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                               Quorvane::Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
}

void OpenChestProgressionTarget::OnInitialized()
{
    if (!_chestToOpen)
        Helpers::ThrowMisconfigured(*this, "OpenChestProgressionTarget", "has no _chestToOpen");
}

void OpenChestProgressionTarget::OnBecameActiveTarget()
{
    Environment::Chests::Chest* chest = _chestToOpen.Get();
    if (!chest)
        return;
    if (chest->IsOpened())
    {
        CompleteTarget();
        return;
    }
    chest->Opened.Subscribe(this, &OpenChestProgressionTarget::OnChestOpened);
}

void OpenChestProgressionTarget::OnChestOpened(Environment::Chests::Chest&)
{
    CompleteTarget();
}

void OpenChestProgressionTarget::OnDestroy()
{
    if (Environment::Chests::Chest* chest = _chestToOpen.Get())
        chest->Opened.UnsubscribeAll(this);
}

void OpenChestProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_mission", _mission);
    visitor("_chestToOpen", _chestToOpen);
}

} // namespace Quorvane::Level::Progression
