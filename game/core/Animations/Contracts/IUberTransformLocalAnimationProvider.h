#pragma once

namespace Quorvane::Helpers
{
class UberTransformLocalAnimation;
}

namespace Quorvane::Core::Animations
{

// Something that holds a transform tween for others to configure or play; null when it has none.
class IUberTransformLocalAnimationProvider
{
public:
    virtual ~IUberTransformLocalAnimationProvider() = default;
    virtual Helpers::UberTransformLocalAnimation* Animation() = 0;
};

} // namespace Quorvane::Core::Animations
