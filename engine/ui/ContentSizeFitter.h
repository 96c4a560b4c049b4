#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

enum class FitMode
{
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
};

// Sizes its own element to its minimum or preferred size on each axis (the content of a scroll view, a label
// that grows with its text).
class ContentSizeFitter final : public Component
{
public:
    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode m)
    {
        _horizontalFit = m;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m)
    {
        _verticalFit = m;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    // Resizes on one axis (the UI system calls it in its layout pass).
    void Apply(int axis);
    void Reflect(FieldVisitor& v) override;

protected:
    // Its element looks its UI components up again and is laid out again.
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    Ref<RectTransform> _rect;
};

} // namespace engine
