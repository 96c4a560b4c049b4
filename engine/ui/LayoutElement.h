#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutElementSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

// Overrides the sizes a layout group reads for this element (-1: not overridden), or takes it out of layout.
class LayoutElement final : public Component, public ILayoutElement
{
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v)
    {
        _ignoreLayout = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetMinWidth(float v)
    {
        _minWidth = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetMinHeight(float v)
    {
        _minHeight = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetPreferredWidth(float v)
    {
        _preferredWidth = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetPreferredHeight(float v)
    {
        _preferredHeight = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetFlexibleWidth(float v)
    {
        _flexibleWidth = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }
    void SetFlexibleHeight(float v)
    {
        _flexibleHeight = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    LayoutSizes GetLayoutSizes(int axis) override;
    int LayoutPriority() const override { return _layoutPriority; }
    void Reflect(FieldVisitor& v) override;

protected:
    // Its element looks its UI components up again and is laid out again.
    void OnEnable() override;
    void OnDisable() override;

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
