/*
 * Loops a set of tweens by giving each an end action that starts it again. Initialize sets this up
 * once, from Start or from an earlier Play, and Update then moves the tweens for as long as the
 * component is enabled.
 */
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::UI::Details
{

void LoopedTransformAnimation::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
    {
        if (_autoPlay)
            animation.StartAnimation();
        // The action gets the ended tween as its argument and captures nothing, so it does not
        // depend on where the vector stores that tween.
        animation.SetOnAnimationEndedAction([](Helpers::UberTransformLocalAnimation& ended)
                                            { ended.StartAnimation(); });
    }
    if (!_autoPlay)
        SetEnabled(false);
}

void LoopedTransformAnimation::Play()
{
    // Must come before SetEnabled(true): without auto-play the first Initialize switches the
    // component off. Having run here, it also cannot switch it off again from a later Start.
    Initialize();
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
        if (!animation.Initialized())
            animation.StartAnimation();
    SetEnabled(true);
}

void LoopedTransformAnimation::Stop()
{
    SetEnabled(false);
}

void LoopedTransformAnimation::ResetAnimation()
{
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
        animation.StartAnimation();
}

void LoopedTransformAnimation::Start()
{
    Initialize();
}

void LoopedTransformAnimation::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    for (Helpers::UberTransformLocalAnimation& animation : _animations)
        animation.Update(deltaTime);
}

void LoopedTransformAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_autoPlay", _autoPlay);
    visitor("_animations", _animations);
}

} // namespace Quorvane::UI::Details
