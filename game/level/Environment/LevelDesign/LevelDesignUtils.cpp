/*
 * Decides whether a source's completed state meets a condition and, if so, activates or
 * deactivates the target object.
 */
#include "game/level/Environment/LevelDesign/LevelDesignUtils.h"

#include "engine/core/GameObject.h"

namespace Quorvane::Environment::LevelDesign
{

bool LevelDesignUtils::PerformGameObjectAction(bool targetCompleted, TargetCondition condition, GameObjectAction action,
                                               engine::GameObject& target)
{
    // An uncompleted source with NotCompleted gives true; with Completed it gives false and the
    // target is left untouched.
    const bool matches =
        targetCompleted ? condition == TargetCondition::Completed : condition == TargetCondition::NotCompleted;
    if (!matches)
        return false;
    DoGameObjectAction(action, target);
    return true;
}

void LevelDesignUtils::DoGameObjectAction(GameObjectAction action, engine::GameObject& target)
{
    target.SetActive(action == GameObjectAction::ShowIf);
}

} // namespace Quorvane::Environment::LevelDesign
