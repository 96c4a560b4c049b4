#pragma once

namespace Quorvane::Characters
{

// One replaced state of an override set: where `AnimationToSwitch` would play, `NewAnimation` plays,
// cross-faded in `TransitionTime` seconds when the set is switched on.
struct AnimationSwitchData
{
    int AnimationToSwitch = 0;
    int NewAnimation = 0;
    float TransitionTime = 0.0f; // [Units: s]

    AnimationSwitchData Opposite() const { return {NewAnimation, AnimationToSwitch, TransitionTime}; }
};

} // namespace Quorvane::Characters
