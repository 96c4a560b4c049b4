/*
 * Fetches the global progression service at start, compares the scene's completion with the
 * condition and acts at once on a match. Otherwise it listens for finished scenes, and the handler
 * acts when the configured one arrives. The service reference is kept so that destruction can
 * unsubscribe from the same object.
 */
#include "game/level/Environment/LevelDesign/SetActiveAfterSceneCompleted.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"

namespace Quorvane::Environment::LevelDesign
{

void SetActiveAfterSceneCompleted::Start()
{
    Core::SceneData* scene = _sceneData.Get();
    if (!scene)
        Helpers::ThrowMisconfigured(*this, "SetActiveAfterSceneCompleted", "has no _sceneData");
    _globalGameProgression = Core::ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>();
    Core::GameProgression::IGlobalGameProgression* progression = _globalGameProgression.Get();
    // Without the service the object keeps its authored active state.
    if (!progression)
        return; // the locator has told why
    if (LevelDesignUtils::PerformGameObjectAction(progression->IsSceneProgressionCompleted(*scene), _condition, _action,
                                                  GetGameObject()))
        return;
    progression->SceneFinished().Subscribe(this, &SetActiveAfterSceneCompleted::OnSceneFinished);
}

void SetActiveAfterSceneCompleted::OnSceneFinished(Core::SceneData& scene)
{
    // The event passes the scene that finished, so others are filtered out by address.
    // NotCompleted never acts here: its only chance is the check in Start.
    if (&scene == _sceneData.Get() && _condition == LevelDesignUtils::TargetCondition::Completed)
        LevelDesignUtils::DoGameObjectAction(_action, GetGameObject());
}

void SetActiveAfterSceneCompleted::OnDestroy()
{
    if (Core::GameProgression::IGlobalGameProgression* progression = _globalGameProgression.Get())
        progression->SceneFinished().Unsubscribe(this, &SetActiveAfterSceneCompleted::OnSceneFinished);
}

void SetActiveAfterSceneCompleted::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_action", _action);
    visitor("_sceneData", _sceneData);
    visitor("_condition", _condition);
}

} // namespace Quorvane::Environment::LevelDesign
