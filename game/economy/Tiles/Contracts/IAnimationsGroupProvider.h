#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Tiles::Animations
{

class IAnimation;

// A designer-placed source of pieces that start together, each a further delay after the one before.
class IAnimationsGroupProvider
{
public:
    virtual ~IAnimationsGroupProvider() = default;
    // [Units: s]
    virtual float DelayBetweenAnimations() const = 0;
    // Built on the first call and kept: the same list every time.
    virtual const std::vector<engine::Ref<IAnimation>>& GetAllAnimations() = 0;
};

} // namespace Quorvane::Tiles::Animations
