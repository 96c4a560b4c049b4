#pragma once

namespace engine
{

// An opacity that tweens can drive on its own: a canvas group's alpha.
class ITweenAlphaTarget
{
public:
    virtual ~ITweenAlphaTarget() = default;
    virtual float GetTweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

} // namespace engine
