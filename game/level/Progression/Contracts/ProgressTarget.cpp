/*
 * Runs the shared part of a step's life and leaves what is special to a kind to the On... hooks.
 * The expected order is Construct, Initialize, then showing, MarkAsActive and finally
 * InvokeCompleted, which a kind calls itself. In each of these stages the step's own hook or flag
 * comes before its listed actions, and the events come last. Empty action entries are skipped.
 */
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

#include <utility>

namespace Quorvane::Level::Progression
{

void ProgressTarget::Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                               Quorvane::Progression::LevelProgression& levelProgression,
                               engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    // The actions' Construct takes no arguments, so the services go to the step alone and can be
    // moved here.
    OnConstructed(std::move(resourceCreator), levelProgression, std::move(saveLoadSystem));
    for (const auto& action : _actionsOnBecameActive)
        if (action)
            action->Construct();
    for (const auto& action : _actionsOnFirstCompleted)
        if (action)
            action->Construct();
}

void ProgressTarget::Initialize()
{
    OnInitialized();
    for (const auto& action : _actionsOnBecameActive)
        if (action)
            action->Initialize();
    for (const auto& action : _actionsOnFirstCompleted)
        if (action)
            action->Initialize();
}

void ProgressTarget::Show()
{
    // The object is switched on first, so the hook runs on an active object.
    GetGameObject().SetActive(true);
    OnShowed();
}

void ProgressTarget::ShowImmediate()
{
    GetGameObject().SetActive(true);
    OnShowedImmediate();
}

void ProgressTarget::HideImmediate()
{
    GetGameObject().SetActive(false);
}

void ProgressTarget::MarkAsActive()
{
    // Set before the hook and the actions, so code they call already sees this step as the active
    // one.
    _isActiveTarget = true;
    OnBecameActiveTarget();
    for (const auto& action : _actionsOnBecameActive)
        if (action)
            action->InvokeAction();
    BecameActiveTarget.Raise(*this);
}

void ProgressTarget::InvokeCompleted()
{
    // The flag drops first and the event goes out last: a group answers Completed by activating
    // the next step, so this step's completion actions run before that one's activation actions.
    // The list runs on each call, with no check for an earlier completion.
    _isActiveTarget = false;
    for (const auto& action : _actionsOnFirstCompleted)
        if (action)
            action->InvokeAction();
    Completed.Raise(*this);
}

void ProgressTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_invokeAnalyticsEvent", _invokeAnalyticsEvent);
    visitor("_cameraShowTarget", _cameraShowTarget);
    visitor("_additionalCameraShowTime", _additionalCameraShowTime);
    visitor("_cameraMoveSpeedMultiplier", _cameraMoveSpeedMultiplier);
    visitor("_actionsOnBecameActive", _actionsOnBecameActive);
    visitor("_actionsOnFirstCompleted", _actionsOnFirstCompleted);
}

} // namespace Quorvane::Level::Progression
