/*
 * Slides the wall between its starting local position and a vertically offset one. Trigger entry
 * and exit pick the target, AnimateTo restarts the single animation from the present position and
 * enables the component, and Update advances it until the ended action disables the component.
 */
#include "game/level/Environment/HideableWall.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Environment
{

void HideableWall::Start()
{
    // Off before anything can fail; on only while the wall moves.
    SetEnabled(false);
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "HideableWall", "has no _trigger");
    // Both targets are built from this stored position, so interrupted moves cannot add up:
    // starting at y = 2 with an offset of -3, the wall heads for either -1 or 2.
    _originalPosition = GetTransform().LocalPosition();
    _animation.SetTransformTarget(&GetTransform());
    _animation.SetAnimationTimeRange({_animationTime, _animationTime});
    _animation.SetUpdatePosition(true);
    _animation.SetPositionCurveXZ(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    _animation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { SetEnabled(false); });
    trigger->Initialize();
    trigger->ItemEntered().Subscribe(this, &HideableWall::OnItemEntered);
    trigger->ItemExited().Subscribe(this, &HideableWall::OnItemExited);
}

void HideableWall::OnItemEntered(Characters::Player&)
{
    // Only the first of several entrants starts the move; later ones would restart it.
    if (_trigger->HasOnlyOneEnteredItem())
        AnimateTo(_originalPosition + engine::Vector3{0.0f, _targetOffsetY, 0.0f}, _hideCurve);
}

void HideableWall::OnItemExited(Characters::Player&)
{
    // The wall returns after the last one leaves, not after each exit.
    if (!_trigger->HasEnteredItemsInside())
        AnimateTo(_originalPosition, _showCurve);
}

void HideableWall::AnimateTo(const engine::Vector3& localPosition, const engine::AnimationCurve& verticalCurve)
{
    // Reversing midway begins here without a jump, yet still takes the full _animationTime for the
    // shorter way.
    _animation.SetStartLocalPosition(GetTransform().LocalPosition());
    _animation.SetTargetLocalPosition(localPosition);
    _animation.SetPositionCurveY(verticalCurve);
    _animation.StartAnimation();
    SetEnabled(true);
}

void HideableWall::Update()
{
    _animation.Update(engine::Time::DeltaTime());
}

void HideableWall::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().Unsubscribe(this, &HideableWall::OnItemEntered);
        trigger->ItemExited().Unsubscribe(this, &HideableWall::OnItemExited);
    }
}

void HideableWall::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_targetOffsetY", _targetOffsetY);
    visitor("_animationTime", _animationTime);
    visitor("_hideCurve", _hideCurve);
    visitor("_showCurve", _showCurve);
}

} // namespace Quorvane::Environment
