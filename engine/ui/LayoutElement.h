#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElementSizes.h"

namespace engine
{

// Overrides the sizes a layout group reads for this element (-1: not overridden), or takes it out of layout.
class LayoutElement final : public Component, public ILayoutElement
{
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    void SetMinWidth(float v) { _minWidth = v; }
    void SetMinHeight(float v) { _minHeight = v; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }

    LayoutSizes GetLayoutSizes(int axis) override;
    int LayoutPriority() const override { return _layoutPriority; }
    void Reflect(FieldVisitor& v) override;

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
