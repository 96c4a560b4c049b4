/*
 * Looks up state replacements in a list of pairs and builds the reversed list that undoes them. A
 * set and its cached opposite point at each other, but the origin owns the opposite, so the origin
 * must keep its address and outlive it.
 */
#include "game/characters/Animation/AnimationOverrideData.h"

namespace Quorvane::Characters::Animations
{

AnimationOverrideData::AnimationOverrideData(int priority, std::vector<AnimationSwitchData> switchData)
    : _priority(priority), _switchAnimationData(std::move(switchData))
{
}

bool AnimationOverrideData::HasOverriddenAnimation(int animation, AnimationSwitchData& overriddenAnimation) const
{
    for (const AnimationSwitchData& pair : _switchAnimationData)
        if (pair.AnimationToSwitch == animation)
        {
            overriddenAnimation = pair;
            return true;
        }
    overriddenAnimation = {};
    return false;
}

AnimationOverrideData& AnimationOverrideData::GetOppositeCached()
{
    if (!_opposite)
    {
        // The new opposite already points back here, so asking it for its own opposite returns
        // this set and creates nothing.
        _ownedOpposite = CreateOppositeFor(*this);
        _opposite = _ownedOpposite.get();
    }
    return *_opposite;
}

std::unique_ptr<AnimationOverrideData> AnimationOverrideData::CreateOppositeFor(AnimationOverrideData& origin)
{
    std::vector<AnimationSwitchData> pairs;
    pairs.reserve(origin._switchAnimationData.size());
    // Idle to IdleCombat in 0.3 s becomes IdleCombat to Idle in 0.3 s.
    for (const AnimationSwitchData& pair : origin._switchAnimationData)
        pairs.push_back(pair.Opposite());
    auto opposite = std::make_unique<AnimationOverrideData>(origin._priority, std::move(pairs));
    opposite->_opposite = &origin;
    return opposite;
}

int AnimationOverrideData::CompareTo(const AnimationOverrideData& other) const
{
    return _priority < other._priority ? -1 : (_priority > other._priority ? 1 : 0);
}

} // namespace Quorvane::Characters::Animations
