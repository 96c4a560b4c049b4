#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

// Clips everything under it to its rectangle, for drawing and for pointer hits; its own graphic is drawn only
// when `_showMaskGraphic` is set (it still takes hits).
class Mask final : public Component
{
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool v)
    {
        _showMaskGraphic = v;
        RectTransform::MarkLayoutDirtyOf(*this);
    }

    void Reflect(FieldVisitor& v) override;

protected:
    // Its element looks its UI components up again and is laid out again.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
