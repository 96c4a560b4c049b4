/*
 * Completes a step when another scene's progression is found finished. OnConstructed takes the
 * game progression from the level progression, and OnInitialized makes sure that it and the scene
 * reference exist, which is why the later methods use both without checks. Each activation leads
 * to a single CheckSceneFinished, which either calls CompleteTarget or leaves the step as it is.
 */
#include "game/level/Progression/Targets/WaitForSceneFinishTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::Level::Progression
{

WaitForSceneFinishTarget::WaitForSceneFinishTarget() : ProgressTargetWithRecord("_progressionTarget", "_mission") {}

void WaitForSceneFinishTarget::CompleteTarget()
{
    // Reached from the check, the scene is finished already; on a direct call this line is what
    // marks it, before the step's own completion is announced.
    _globalGameProgression->MarkSceneProgressAsFinished(*_sceneDataToCheck);
    MarkOpenedAndComplete();
}

void WaitForSceneFinishTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_sceneDataToCheck", _sceneDataToCheck);
}

void WaitForSceneFinishTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                             Quorvane::Progression::LevelProgression& levelProgression,
                                             engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _globalGameProgression.Reset(levelProgression.GlobalGameProgression());
}

void WaitForSceneFinishTarget::OnInitialized()
{
    if (!_sceneDataToCheck)
        Helpers::ThrowMisconfigured(*this, "WaitForSceneFinishTarget", "has no _sceneDataToCheck");
    if (!_globalGameProgression)
        Helpers::ThrowMisconfigured(*this, "WaitForSceneFinishTarget",
                                    "belongs to a progression given no game progression");
}

void WaitForSceneFinishTarget::OnBecameActiveTarget()
{
    // The object must be on before the coroutine is started on it, since a hidden step cannot host
    // one.
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    // Once per activation.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { CheckSceneFinished(); });
}

void WaitForSceneFinishTarget::CheckSceneFinished()
{
    if (_globalGameProgression->IsSceneProgressionCompleted(*_sceneDataToCheck))
        CompleteTarget();
}

} // namespace Quorvane::Level::Progression
