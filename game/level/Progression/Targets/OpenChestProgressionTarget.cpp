/*
 * Completes a progression step once a given chest is open. Activation either finds the chest open
 * and completes immediately, or subscribes to its opening, whose handler completes the step.
 * Completion does not touch the saved record.
 */
#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Chest/Chest.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/MissionData.h"

namespace Quorvane::Level::Progression
{

void OpenChestProgressionTarget::CompleteTarget()
{
    // Keeps a later opening from completing the step again, also when the step is completed
    // directly rather than by the chest.
    if (Environment::Chests::Chest* chest = _chestToOpen.Get())
        chest->Opened.Unsubscribe(this, &OpenChestProgressionTarget::OnChestOpened);
    InvokeCompleted();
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
    // An open chest is handled here without subscribing, since the step would otherwise wait for
    // an opening that has already happened.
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
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_chestToOpen", _chestToOpen);
}

} // namespace Quorvane::Level::Progression
