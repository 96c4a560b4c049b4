#pragma once

#include "engine/core/Component.h"

namespace Quorvane::UI::World
{

// Makes a world canvas draw over the scene's geometry (a spend panel among buildings). It stands so far as its
// owners drive it: it applies itself when it starts and again when asked (after new graphics were added), and
// counts the graphics under it each time; the overlay drawing comes with the game's UI.
class WorldSpaceCanvasOverlayUI final : public engine::Component
{
public:
    void ApplyToChildGraphics();

    int AppliedCount() const { return _appliedCount; }
    // The graphics under it, inactive ones included, at the last application.
    int GraphicsCount() const { return _graphicsCount; }

protected:
    void Start() override { ApplyToChildGraphics(); }

private:
    int _appliedCount = 0;
    int _graphicsCount = 0;
};

} // namespace Quorvane::UI::World
