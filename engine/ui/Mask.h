#pragma once

#include "engine/core/Component.h"

namespace engine
{

// Clips everything under it to its rectangle, for drawing and for pointer hits; its own graphic is drawn only
// when `_showMaskGraphic` is set (it still takes hits).
class Mask final : public Component
{
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { _showMaskGraphic = v; }

    void Reflect(FieldVisitor& v) override;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
