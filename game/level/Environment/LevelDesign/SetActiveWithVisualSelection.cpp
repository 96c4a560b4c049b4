/*
 * Switches a list of objects when the opener visualizes a variant or completes, whichever comes
 * first. Both handlers lead to PerformAction, which sets the same fixed state each time, so
 * repeated calls ask for nothing new, and nothing here reverts the objects once a variant stops
 * being shown.
 */
#include "game/level/Environment/LevelDesign/SetActiveWithVisualSelection.h"

#include "engine/core/GameObject.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Openers/WorldOpener.h"

namespace Quorvane::Environment::LevelDesign
{

void SetActiveWithVisualSelection::Start()
{
    WorldJobs::Openers::WorldOpener* opener = _opener.Get();
    if (!opener)
        Helpers::ThrowMisconfigured(*this, "SetActiveWithVisualSelection", "has no _opener");
    // Objects to be shown are hidden first, whatever their authored state; with the other action
    // type they stay as authored until an event.
    if (_actionType == ActionType::ShowWhenActivated)
        for (const engine::Ref<engine::GameObject>& object : _objects)
            if (engine::GameObject* target = object.Get())
                target->SetActive(false);
    opener->VisualizedVariant.Subscribe(this, &SetActiveWithVisualSelection::OnVariantVisualized);
    opener->Completed.Subscribe(this, &SetActiveWithVisualSelection::OnOpenerCompleted);
    // Runs after the hiding above, so with ShowWhenActivated an opener already opened at start
    // ends with its objects shown.
    if (opener->IsOpened())
        PerformAction();
}

void SetActiveWithVisualSelection::OnVariantVisualized(WorldJobs::Openers::WorldOpener&, int)
{
    PerformAction();
}

void SetActiveWithVisualSelection::OnOpenerCompleted(Level::Progression::ProgressTarget&)
{
    PerformAction();
}

void SetActiveWithVisualSelection::PerformAction()
{
    const bool active = _actionType == ActionType::ShowWhenActivated;
    // Entries that resolve to no object are skipped.
    for (const engine::Ref<engine::GameObject>& object : _objects)
        if (engine::GameObject* target = object.Get())
            target->SetActive(active);
}

void SetActiveWithVisualSelection::OnDestroy()
{
    if (WorldJobs::Openers::WorldOpener* opener = _opener.Get())
    {
        opener->VisualizedVariant.Unsubscribe(this, &SetActiveWithVisualSelection::OnVariantVisualized);
        opener->Completed.Unsubscribe(this, &SetActiveWithVisualSelection::OnOpenerCompleted);
    }
}

void SetActiveWithVisualSelection::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_opener", _opener);
    visitor("_actionType", _actionType);
    visitor("_objects", _objects);
}

} // namespace Quorvane::Environment::LevelDesign
