#pragma once

namespace Quorvane::Core::Animations
{

class UberTransformLocalAnimation;

// Something that holds a transform tween for others to configure or play; null when it has none.
class IUberTransformLocalAnimationProvider
{
public:
    virtual ~IUberTransformLocalAnimationProvider() = default;
    virtual UberTransformLocalAnimation* Animation() = 0;
};

} // namespace Quorvane::Core::Animations
