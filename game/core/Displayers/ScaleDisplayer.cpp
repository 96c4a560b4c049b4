/*
 * Finds the object behind the scaled target and hands the target and both scales to a field
 * visitor.
 */
#include "game/core/Displayers/ScaleDisplayer.h"

namespace Quorvane::Displayer
{

// Null for an empty target, which CurrentValue and ApplyValue do not test for.
engine::GameObject* ScaleDisplayer::SwitchedObject() const
{
    engine::Transform* target = _target.Get();
    return target ? &target->GetGameObject() : nullptr;
}

void ScaleDisplayer::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayer::Reflect(visitor);
    visitor("_target", _target);
    visitor("_showedScale", _showedScale);
    visitor("_hiddenScale", _hiddenScale);
    ReflectTiming(visitor, true, true, true);
}

} // namespace Quorvane::Displayer
