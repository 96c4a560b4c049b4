/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of a fill
 * and a handle. Value changes from setters and pointer events meet in Set, which clamps, stores,
 * redraws and then notifies. The visuals use the value's fraction of the range, so they must also
 * be refreshed when only the range or direction changes.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine
{

template <> struct EnumNames<SliderDirection>
{
    static constexpr std::array values{EnumValue{"LeftToRight", 0}, EnumValue{"RightToLeft", 1},
                                       EnumValue{"BottomToTop", 2}, EnumValue{"TopToBottom", 3}};
};

float Slider::Clamp(float v) const
{
    // Sorting the limits keeps the clamp valid when the minimum is set above the maximum. With
    // whole numbers in 0 to 10, 3.7 becomes 4.
    v = Mathf::Clamp(v, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers)
        v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify)
{
    const float clamped = Clamp(v);
    // Compared after clamping, so dragging within one whole-number step, or beyond an end, raises
    // nothing.
    if (clamped == _value)
        return;
    // Stored before the event, so a listener that reads the slider, or sets the same value again,
    // finds the new state.
    _value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Raise(_value);
}

void Slider::SetValue(float v)
{
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v)
{
    Set(v, false);
}

void Slider::SetMinValue(float v)
{
    _minValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    _maxValue = v;
    Set(_value, true);
    // Set returns early if the value still fits, yet its fraction has moved: 5 sits at 0.5 of 0 to
    // 10, but at 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v)
{
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // An empty range has no fraction to compute; it shows as the start of the track.
    if (Mathf::Approximately(_minValue, _maxValue))
        return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(Mathf::Lerp(_minValue, _maxValue, v));
}

void Slider::SetDirection(SliderDirection d)
{
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r)
{
    _fillRect.Reset(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r)
{
    _handleRect.Reset(r);
    UpdateVisuals();
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Reflect fills the fields without clamping, so the value is brought into range here, directly
    // and without an event.
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = (_direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom) ? 1 : 0;
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get())
    {
        // Only the sliding axis is changed; the anchors across it keep their values.
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        if (reversed)
        {
            // A reversed fill grows from the far end: at n 0.25 it spans 0.75 to 1.
            min[axis] = 1.0f - n;
            max[axis] = 1.0f;
        }
        else
        {
            min[axis] = 0.0f;
            max[axis] = n;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = _handleRect.Get())
    {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        // Equal anchors tie the handle to a single point of the track, so its length does not
        // stretch with the value.
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData)
{
    // The track is the fill's parent (or the handle's), else the slider itself.
    RectTransform* track = nullptr;
    // Anchors are fractions of the parent's rectangle, so measuring the pointer in that parent
    // puts the handle where the pointer is.
    if (RectTransform* fill = _fillRect.Get())
        track = fill->ParentRect();
    if (!track)
        if (RectTransform* handle = _handleRect.Get())
            track = handle->ParentRect();
    if (!track)
        track = GetComponent<RectTransform>();
    if (!track)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                  eventData.pressEventCamera, local))
        return;
    const Rect r = track->GetRect();
    const int axis = (_direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom) ? 1 : 0;
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const float size = r.Size()[axis];
    if (size <= 0.0f)
        return;
    // Local coordinates need not start at the track's edge, so the edge is subtracted. On a track
    // from -100 to 100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float n = Mathf::Clamp01((local[axis] - r.Position()[axis]) / size);
    if (reversed)
        n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (IsInteractable())
        UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Lets the handle follow the smallest movement instead of waiting for the threshold.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    // Asked on every event, as the slider may be locked during a drag.
    if (IsInteractable())
        UpdateFromPointer(eventData);
}

void Slider::Reflect(FieldVisitor& v)
{
    Selectable::Reflect(v);
    v("_minValue", _minValue);
    v("_maxValue", _maxValue);
    v("_wholeNumbers", _wholeNumbers);
    v("_value", _value);
    v("_direction", _direction);
    v("_fillRect", _fillRect);
    v("_handleRect", _handleRect);
}

} // namespace engine
