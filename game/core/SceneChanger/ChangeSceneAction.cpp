#include "game/core/SceneChanger/ChangeSceneAction.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Core
{

void ChangeSceneAction::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_sceneToLoad", _sceneToLoad);
    visitor("_exitIndex", _exitIndex);
    visitor("_playerTrigger", _playerTrigger);
}

void ChangeSceneAction::Awake()
{
    Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "ChangeSceneAction", "has no _playerTrigger");
    trigger->ItemEntered().Subscribe(this, &ChangeSceneAction::OnPlayerEntered);
}

void ChangeSceneAction::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void ChangeSceneAction::OnPlayerEntered(Characters::Player&)
{
    const SceneData* scene = _sceneToLoad.Get();
    if (!scene)
    {
        engine::Log::Error("Trying To Load NULL Scene! Select Correct Scene In SceneLoadTrigger!", this);
        return;
    }
    ISceneChanger* sceneChanger = ProjectServices::GetService<ISceneChanger>();
    if (!sceneChanger)
        return;
    // A request made during a change is dropped (the scene changer warns): it must not move the exit index that
    // the pending change will place the hero by.
    if (!sceneChanger->IsLoadingScene())
        sceneChanger->SetExitIndex(_exitIndex);
    sceneChanger->LoadScene(*scene);
}

} // namespace Quorvane::Core
