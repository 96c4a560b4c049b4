/*
 * Start tries the action against the step's present state and, only if that did not match,
 * subscribes to its completion. The completion handler then applies the same action directly,
 * without checking the step's state again.
 */
#include "game/level/Environment/LevelDesign/SetActiveAfterProgressTargetCompleted.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Environment::LevelDesign
{

void SetActiveAfterProgressTargetCompleted::Start()
{
    Level::Progression::ProgressTarget* target = _target.Get();
    if (!target)
        Helpers::ThrowMisconfigured(*this, "SetActiveAfterProgressTargetCompleted", "has no _target");
    // With Completed and an unopened step this returns false, so the switch goes on to wait; a
    // match ends its work here.
    if (LevelDesignUtils::PerformGameObjectAction(target->IsOpened(), _condition, _action, GetGameObject()))
        return;
    target->Completed.Subscribe(this, &SetActiveAfterProgressTargetCompleted::OnTargetCompleted);
}

void SetActiveAfterProgressTargetCompleted::OnTargetCompleted(Level::Progression::ProgressTarget&)
{
    // Under NotCompleted, a subscription means the step was already opened at start, so a
    // completion has nothing to apply.
    if (_condition == LevelDesignUtils::TargetCondition::Completed)
        LevelDesignUtils::DoGameObjectAction(_action, GetGameObject());
}

void SetActiveAfterProgressTargetCompleted::OnDestroy()
{
    // A switch destroyed before its step must not be called back.
    if (Level::Progression::ProgressTarget* target = _target.Get())
        target->Completed.Unsubscribe(this, &SetActiveAfterProgressTargetCompleted::OnTargetCompleted);
}

void SetActiveAfterProgressTargetCompleted::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_action", _action);
    visitor("_target", _target);
    visitor("_condition", _condition);
}

} // namespace Quorvane::Environment::LevelDesign
