/*
 * Ties one extra construction to the state of a world opener. Start chooses between two paths: an
 * opener that is already open gets the finished state at once and no subscriptions, while a closed
 * one leaves the blocker off and waits for events. Both events lead to PlayAndBlock, so whichever
 * comes first begins the construction and turns the blocker on.
 */
#include "game/economy/Building/BuildingDetail.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Openers/WorldOpener.h"

namespace Quorvane::Buildings
{

void BuildingDetail::Start()
{
    WorldJobs::Openers::WorldOpener* opener = _buildingOpener.Get();
    if (!opener)
        Helpers::ThrowMisconfigured(*this, "BuildingDetail", "has no _buildingOpener");
    BuildingConstructionAnimation* animation = _constructionAnimation.Get();
    if (!animation)
        Helpers::ThrowMisconfigured(*this, "BuildingDetail", "has no _constructionAnimation");
    // Needed on both paths, since the animation has to be prepared before it is either completed
    // below or played later by an event.
    animation->Initialize();
    if (opener->IsOpened())
    {
        animation->CompleteImmediate();
        SetBlockColliderActive(true);
        return;
    }
    // Makes the closed state explicit, whatever active state the collider was saved with in the
    // scene.
    SetBlockColliderActive(false);
    _subscribed = true;
    opener->VisualizedVariant.Subscribe(this, &BuildingDetail::OnVisualizedVariant);
    opener->Completed.Subscribe(this, &BuildingDetail::OnOpenerCompleted);
}

void BuildingDetail::OnVisualizedVariant(WorldJobs::Openers::WorldOpener&, int)
{
    PlayAndBlock();
}

void BuildingDetail::OnOpenerCompleted(Level::Progression::ProgressTarget&)
{
    PlayAndBlock();
}

void BuildingDetail::PlayAndBlock()
{
    // Ignored while it plays: a preview and the completion in a row play it once.
    _constructionAnimation->PlayAnimation();
    // Switched on as soon as the construction begins rather than when it ends, so the area is
    // blocked while the pieces are still moving.
    SetBlockColliderActive(true);
}

void BuildingDetail::SetBlockColliderActive(bool value)
{
    if (engine::GameObject* collider = _blockCollider.Get())
        collider->SetActive(value);
}

void BuildingDetail::OnDestroy()
{
    // Still false when the opener was already open or Start stopped at a missing reference; there
    // is nothing to undo then.
    if (!_subscribed)
        return;
    if (WorldJobs::Openers::WorldOpener* opener = _buildingOpener.Get())
    {
        opener->VisualizedVariant.Unsubscribe(this, &BuildingDetail::OnVisualizedVariant);
        opener->Completed.Unsubscribe(this, &BuildingDetail::OnOpenerCompleted);
    }
}

void BuildingDetail::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_buildingOpener", _buildingOpener);
    visitor("_constructionAnimation", _constructionAnimation);
    visitor("_blockCollider", _blockCollider);
}

} // namespace Quorvane::Buildings
