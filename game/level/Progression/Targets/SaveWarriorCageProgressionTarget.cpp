/*
 * Completes a progression step when a caged warrior is hired, or without a hire when the player's
 * roster already has him. Construction fetches the roster, and initialization uses it to decide
 * once whether the warrior is to be freed, keeping the answer in a flag. Activation reads that
 * flag to choose between closing the optional gates and completing, both put off through a
 * coroutine. Hiring and the roster case end in the same completion method, which opens the gates
 * and marks the record.
 */
#include "game/level/Progression/Targets/SaveWarriorCageProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Raid/SaveWarriorZone.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

#include <memory>
#include <string>

namespace Quorvane::Level::Progression
{

engine::Vector3 SaveWarriorCageProgressionTarget::LookShowPosition() const
{
    const Environment::Raid::SaveWarriorZone* zone = _saveWarriorZone.Get();
    // Falls back to the step's own place when the zone is gone.
    return zone ? zone->GetTransform().Position() : GetTransform().Position();
}

void SaveWarriorCageProgressionTarget::OpenFromLoadedData()
{
    if (IsOpened())
        HideImmediate();
}

void SaveWarriorCageProgressionTarget::CompleteTarget()
{
    if (Environment::Raid::RaidGates* gates = _optionalBlockGates.Get())
        gates->Open();
    MarkOpened();
    InvokeCompleted();
}

void SaveWarriorCageProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                     Quorvane::Progression::LevelProgression&,
                                                     engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    // OnInitialized looks the warrior up in this roster, so the service has to be fetched before
    // it runs.
    _globalPlayerSquadData.Reset(Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>());
}

void SaveWarriorCageProgressionTarget::OnInitialized()
{
    Environment::Raid::SaveWarriorZone* zone = _saveWarriorZone.Get();
    if (!zone)
        Helpers::ThrowMisconfigured(*this, "SaveWarriorCageProgressionTarget", "has no _saveWarriorZone");
    const Combat::PlayerSquad::UniqueSquadMemberKey* key = zone->UniqueSoldierKey();
    std::shared_ptr<Combat::PlayerSquad::SquadMemberData> member;
    const Combat::PlayerSquad::GlobalPlayerSquadData* roster = _globalPlayerSquadData.Get();
    // With no roster service the warrior counts as not held, and the step waits for a hire as
    // usual.
    const bool held = roster && roster->HasSoldierWithUniqueKey(key ? key->UniqueSoldierKey() : std::string(), member);
    _warriorSpawned = !held;
    // No camera fly-to for a warrior already in the squad.
    SetCameraShowTarget(!held);
    if (held)
    {
        // The return skips the subscription below: with the zone switched off, completion comes
        // from OnBecameActiveTarget instead.
        zone->GetGameObject().SetActive(false);
        return;
    }
    zone->WarriorHired.Subscribe(this, &SaveWarriorCageProgressionTarget::OnWarriorHired);
}

void SaveWarriorCageProgressionTarget::OnBecameActiveTarget()
{
    // The gates are looked up again when the delayed call runs, because they may have been
    // destroyed in the meantime. For a warrior already held they are not closed at all.
    if (_optionalBlockGates && _warriorSpawned)
        CoroutineTemplate::DoAfterNextFrameCoroutine(*this,
                                                     [this]
                                                     {
                                                         if (Environment::Raid::RaidGates* gates =
                                                                 _optionalBlockGates.Get())
                                                             gates->Close();
                                                     });
    // Stands in for the hire that will not come.
    if (!_warriorSpawned)
        CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { CompleteTarget(); });
}

void SaveWarriorCageProgressionTarget::OnWarriorHired(Combat::PlayerSquad::SoldierUpgradeZone&)
{
    CompleteTarget();
}

void SaveWarriorCageProgressionTarget::OnDestroy()
{
    if (Environment::Raid::SaveWarriorZone* zone = _saveWarriorZone.Get())
        zone->WarriorHired.UnsubscribeAll(this);
}

void SaveWarriorCageProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_saveWarriorZone", _saveWarriorZone);
    visitor("_optionalBlockGates", _optionalBlockGates);
}

} // namespace Quorvane::Level::Progression
