#pragma once

#include "engine/core/Component.h"

namespace Zendric::UI
{

// The drag-to-move hint hand of the publisher's template. So far it only shows and hides its object; the joystick
// tutorial makes one from a template, stops it at once, then plays it while a touch it cares for is held.
class Tutorial_DragToMove final : public engine::Component
{
public:
    // Shows the hand (activates its object).
    void Play();
    // Hides it (deactivates its object); also right for a hand never played.
    void Stop();
    bool IsPlaying() const;
};

} // namespace Zendric::UI
