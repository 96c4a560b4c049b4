/*
 * Declares a slider that adds a ranged value and drag handling to the press and tint behaviour of
 * Selectable.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine
{

class RectTransform;

// The sliding axis and the end that stands for the minimum, which comes first in each name.
enum class SliderDirection
{
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
};

// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing and
// dragging along the slider. onValueChanged is raised only when the value changes.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    Event<float> onValueChanged;

    float MinValue() const { return _minValue; }
    // Changing a limit or the whole-number setting can move the value, and then raises
    // onValueChanged.
    void SetMinValue(float v);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    float Value() const { return _value; }
    void SetValue(float v);
    // For showing a value that came from elsewhere without calling listeners back; it is still
    // clamped and rounded.
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    // Takes a fraction of the range; with whole numbers the fraction read back may differ, as 0.33
    // of 0 to 10 is stored as 3.
    void SetNormalizedValue(float v);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    // The common way in for value changes; OnEnable alone writes _value past it.
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    // May be greater than _maxValue; Clamp sorts the two.
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderDirection _direction = SliderDirection::LeftToRight;
    // Both rectangles are optional, and their parents also serve as the track for pointer input.
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

} // namespace engine
