#pragma once

#include "engine/serialize/Asset.h"

namespace engine
{

class AnimatorController;
class AnimationClip;

// What an Animator plays: a controller asset, or an override of one that swaps some of its clips.
class RuntimeAnimatorController : public Asset
{
public:
    using Asset::Asset;

    // The controller whose layers, states and parameters play; null when none is set.
    virtual const AnimatorController* Controller() const = 0;
    // The clip that plays where the controller names `original` (itself unless overridden).
    virtual const AnimationClip* ResolveClip(const AnimationClip* original) const { return original; }
};

} // namespace engine
