#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace Quorvane::Characters
{

class CharacterMultipliersStaticData;

enum class CharacterAnimationLayer
{
    FullBody = 0,
    UpperBody = 1,
};

// The character's animation driver.
class CharacterAnimator : public engine::Component
{
public:
    virtual void Initialize() {}
    virtual void ApplyMultipliers(CharacterMultipliersStaticData* multipliersData) { (void)multipliersData; }
    virtual void PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer, float transitionTimeMultiplier)
    {
        (void)animationHash;
        (void)layer;
        (void)transitionTimeMultiplier;
    }
    virtual void PlayCustomAnimationUnstoppable(int animationHash, CharacterAnimationLayer layer,
                                                float transitionTimeMultiplier)
    {
        (void)animationHash;
        (void)layer;
        (void)transitionTimeMultiplier;
    }
    virtual void PlayCombatAnimation(int animationHash) { (void)animationHash; }
    virtual void DisableAllLayersExceptDefault() {}
    virtual void SetAnimatorCullMode(engine::AnimatorCullingMode cullingMode) { (void)cullingMode; }
};

} // namespace Quorvane::Characters
