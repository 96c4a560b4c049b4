/*
 * Finds the object behind the slide's target and hands the target and both positions to a field
 * visitor.
 */
#include "game/core/Displayers/PositionDisplayer.h"

namespace Quorvane::Displayer
{

// Null for an empty target, which CurrentValue and ApplyValue do not test for.
engine::GameObject* PositionDisplayer::SwitchedObject() const
{
    engine::Transform* target = _target.Get();
    return target ? &target->GetGameObject() : nullptr;
}

void PositionDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_target", _target);
    visitor("_showedPosition", _showedPosition);
    visitor("_hiddenPosition", _hiddenPosition);
    ReflectTiming(visitor, true, true, true);
}

} // namespace Quorvane::Displayer
