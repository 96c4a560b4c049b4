#pragma once

#include "game/characters/Animation/AnimationSwitchData.h"

#include <memory>
#include <vector>

namespace Quorvane::Characters::Animations
{

// A set of replaced locomotion states (sprint, combat, pushing) with a priority: among the sets a character
// has on, the lowest priority value that maps a state wins. Its opposite maps the replacements back, so
// switching a set off puts the opposite in its place.
class AnimationOverrideData
{
public:
    AnimationOverrideData(int priority, std::vector<AnimationSwitchData> switchData);

    int Priority() const { return _priority; }
    const std::vector<AnimationSwitchData>& SwitchAnimationData() const { return _switchAnimationData; }

    // The first pair replacing `animation`; a zeroed pair and false when none does.
    bool HasOverriddenAnimation(int animation, AnimationSwitchData& overriddenAnimation) const;
    // Made on first use; the opposite's opposite is this set.
    AnimationOverrideData& GetOppositeCached();
    static std::unique_ptr<AnimationOverrideData> CreateOppositeFor(AnimationOverrideData& origin);
    // Orders by ascending priority value.
    int CompareTo(const AnimationOverrideData& other) const;

private:
    int _priority;
    std::vector<AnimationSwitchData> _switchAnimationData;
    std::unique_ptr<AnimationOverrideData> _ownedOpposite; // the opposite this set created
    AnimationOverrideData* _opposite = nullptr;            // owned by this set or, for an opposite, its origin
};

} // namespace Quorvane::Characters::Animations
