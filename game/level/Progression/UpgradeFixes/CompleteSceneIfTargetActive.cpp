/*
 * Marks a scene as finished at start if a given step has been reached. Both references are checked
 * before the step's state is read, so a wrong setup is reported even in games where there would be
 * nothing to mark.
 */
#include "game/level/Progression/UpgradeFixes/CompleteSceneIfTargetActive.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Level::Progression::UpgradeFixes
{

void CompleteSceneIfTargetActive::Start()
{
    ProgressTarget* target = _targetToCheck.Get();
    if (!target)
        Helpers::ThrowMisconfigured(*this, "CompleteSceneIfTargetActive", "has no _targetToCheck");
    Core::SceneData* scene = _sceneToComplete.Get();
    if (!scene)
        Helpers::ThrowMisconfigured(*this, "CompleteSceneIfTargetActive", "has no _sceneToComplete");
    // Either sign is enough: a step already opened counts though its object is off, and a step
    // that is on counts though it is not yet opened.
    if (!target->IsOpened() && !target->IsActiveAndEnabled())
        return;
    // Nothing is written when the scene is finished already.
    if (auto* progression = Core::ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>())
        progression->MarkSceneProgressAsFinished(*scene);
}

void CompleteSceneIfTargetActive::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetToCheck", _targetToCheck);
    visitor("_sceneToComplete", _sceneToComplete);
}

} // namespace Quorvane::Level::Progression::UpgradeFixes
