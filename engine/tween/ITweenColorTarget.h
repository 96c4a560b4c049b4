#pragma once

#include "engine/math/Color.h"

namespace engine
{

// A colour that tweens can drive: a renderer's material colour, a UI graphic's colour. Implemented by those
// components, which are engine objects, so that a tween on a destroyed one ends without touching it.
class ITweenColorTarget
{
public:
    virtual ~ITweenColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(const Color& color) = 0;
};

} // namespace engine
