/*
 * Eases the target's size towards the source's size plus _addToSize, carrying _currentSize and
 * _sizeVelocity from one UpdateSize call to the next. Initialize seeds both.
 */
#include "game/ui/SpeechBubbles/Contracts/CopyRectSize.h"

#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI::SpeechBubbles
{

void CopyRectSize::Initialize()
{
    engine::RectTransform* target = _target.Get();
    engine::RectTransform* source = _copySizeFrom.Get();
    if (!target || !source)
        return;
    _currentSize = target->GetRect().Size();
    _sizeVelocity = engine::Vector2{0.0f};
    // With a vertical margin of 40, the target sits 20 above the source's anchored position.
    target->SetAnchoredPosition(source->AnchoredPosition() + engine::Vector2{0.0f, _addToSize.y * 0.5f});
}

void CopyRectSize::UpdateSize(float deltaTime)
{
    engine::RectTransform* target = _target.Get();
    engine::RectTransform* source = _copySizeFrom.Get();
    if (!target || !source)
        return;
    const engine::Vector2 goal = source->GetRect().Size() + _addToSize;
    // The limit is on the squared distance, so resizing stops once the gap is under 0.00001.
    if (engine::Vec::SqrMagnitude(goal - _currentSize) < 1e-10f)
        return;
    // Growth on either axis picks the grow time for both: going from 200x100 to 240x80 uses
    // _growSmoothTime, even though the height shrinks.
    const bool grows = goal.x > _currentSize.x || goal.y > _currentSize.y;
    _currentSize = engine::Vec::SmoothDamp(_currentSize, goal, _sizeVelocity,
                                           grows ? _growSmoothTime : _shrinkSmoothTime, deltaTime);
    target->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, _currentSize.x);
    target->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _currentSize.y);
}

void CopyRectSize::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_target", _target);
    visitor("_copySizeFrom", _copySizeFrom);
    visitor("_addToSize", _addToSize);
    visitor("_growSmoothTime", _growSmoothTime);
    visitor("_shrinkSmoothTime", _shrinkSmoothTime);
}

} // namespace Quorvane::UI::SpeechBubbles
