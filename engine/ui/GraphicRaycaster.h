#pragma once

#include "engine/core/Component.h"

namespace engine
{

// Lets pointers hit the graphics of its canvas; while it is switched off, touches pass through the canvas.
class GraphicRaycaster final : public Component
{
public:
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { _ignoreReversedGraphics = v; }

    void Reflect(FieldVisitor& v) override;

private:
    bool _ignoreReversedGraphics = true;
};

} // namespace engine
