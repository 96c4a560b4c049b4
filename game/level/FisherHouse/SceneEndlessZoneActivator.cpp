/*
 * Answers whether the endless loop may run by asking the global game progression about one
 * configured scene. Initialize looks the progression service up and keeps it; EndlessZoneIsActive
 * then queries it afresh on each call and caches nothing.
 */
#include "game/level/FisherHouse/SceneEndlessZoneActivator.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"

namespace Quorvane::Level::FisherHouse
{

void SceneEndlessZoneActivator::Initialize()
{
    if (!_sceneToComplete)
        Helpers::ThrowMisconfigured(*this, "SceneEndlessZoneActivator", "has no _sceneToComplete");
    _globalGameProgression.Reset(Core::ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>());
    // Checked here because EndlessZoneIsActive would otherwise just answer no, hiding the missing
    // service.
    if (!_globalGameProgression)
        Helpers::ThrowMisconfigured(*this, "SceneEndlessZoneActivator",
                                    "found no IGlobalGameProgression in the project's services");
}

bool SceneEndlessZoneActivator::EndlessZoneIsActive() const
{
    const Core::GameProgression::IGlobalGameProgression* progression = _globalGameProgression.Get();
    const Core::SceneData* scene = _sceneToComplete.Get();
    // Before Initialize the progression reference is empty, so the answer is false rather than an
    // error.
    return progression && scene && progression->IsSceneProgressionCompleted(*scene);
}

void SceneEndlessZoneActivator::Reflect(engine::FieldVisitor& visitor)
{
    // _globalGameProgression is left out of the visited fields, as Initialize finds it at run
    // time.
    EndlessZoneActivator::Reflect(visitor);
    visitor("_sceneToComplete", _sceneToComplete);
}

} // namespace Quorvane::Level::FisherHouse
