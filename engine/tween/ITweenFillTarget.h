#pragma once

namespace engine
{

// A fill amount that tweens can drive: a filled UI image's 0..1 fill.
class ITweenFillTarget
{
public:
    virtual ~ITweenFillTarget() = default;
    virtual float GetTweenFillAmount() const = 0;
    virtual void SetTweenFillAmount(float amount) = 0;
};

} // namespace engine
