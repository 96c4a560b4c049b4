#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

class Graphic;

enum class SelectableTransition
{
    None = 0,
    ColorTint = 1,
};

// The tints of a selectable's target graphic in each state.
struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    void Reflect(FieldVisitor& v);
};

// Base of the controls a pointer works: interactable only while its own flag and every canvas group above it
// allow; tints its target graphic by state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTint();

    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;

private:
    bool _pressed = false;
};

} // namespace engine
