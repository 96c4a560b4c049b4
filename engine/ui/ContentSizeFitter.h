#pragma once

#include "engine/core/Component.h"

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
    void SetHorizontalFit(FitMode m) { _horizontalFit = m; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m) { _verticalFit = m; }

    // Resizes on one axis (the UI system calls it in its layout pass).
    void Apply(int axis);
    void Reflect(FieldVisitor& v) override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
