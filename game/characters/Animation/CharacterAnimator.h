#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/LayerAnimator.h"
#include "game/characters/Animation/LayerData.h"
#include "game/core/Events/NonAllocEvent.h"

#include <optional>
#include <vector>

namespace Quorvane::Characters
{
class CharacterAnimatorEvents;
class CharacterMultipliersStaticData;
} // namespace Quorvane::Characters

namespace Quorvane::Characters
{
struct AnimationSwitchData;
}

namespace Quorvane::Characters::Animations
{

class AnimationOverrideData;

// Every character's driver of its engine animator. It remembers which state each layer plays, plays job,
// combat and custom states by hash with fixed cross-fades, fades the upper layers' weights, and replaces
// locomotion states through priority-ordered override sets (sprint, combat, pushing).
//
// Plays with reset clear the stop-on-end flag; locomotion plays leave it. `PlayCustomAnimationUnstoppable`
// keeps locomotion from replacing the full-body state until the next custom play; other plays are not held
// back by it. Nothing runs per frame before `Initialize`.
class CharacterAnimator : public engine::Component
{
public:
    static constexpr float TO_IDLE_TRANSITION_TIME = 0.3f;    // [Units: s]
    static constexpr float TO_MOVING_TRANSITION_TIME = 0.15f; // [Units: s]
    static constexpr float TO_JOB_TRANSITION_TIME = 0.2f;     // [Units: s]
    static constexpr float TO_COMBAT_TRANSITION_TIME = 0.2f;  // [Units: s]

    CharacterAnimator();
    ~CharacterAnimator() override;

    // Once, from the character's own Initialize: layer 0 starts as "Idle" and the clip events are listened to.
    virtual void Initialize();
    bool IsInitialized() const { return _layerAnimator.has_value(); }
    void SetAnimatorAndEvents(engine::Animator* animator, CharacterAnimatorEvents* animatorEvents);
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    // "None" or an idle state on an upper layer fades it out (0.6 s) and records "Idle"; any other state fades
    // it in (0.3 s). The cross-fade is 0.2 s, 0.3 s to idle, times the multiplier; 0 jumps.
    virtual void PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer, float transitionTimeMultiplier);
    void PlayCustomAnimation(int animationHash, int layer, float transitionTimeMultiplier);
    // The same, and locomotion leaves the full-body state alone until the next custom play (death, scripts).
    void PlayCustomAnimationUnstoppable(int animationHash, CharacterAnimationLayer layer,
                                        float transitionTimeMultiplier);
    void PlayJobAnimation(std::string_view animationName);
    void PlayCombatAnimation(int animationHash);
    // The core play: on layer 0 an active override set replaces the state; a state the layer already plays
    // is not restarted. A transition of 0 or less jumps. [Units: s]
    void PlayAnimation(int animationStateId, float transitionTime, int layer, bool resetStopAnimationOnEnd);

    void SetInCombatMode(bool inCombatMode);
    void SetIsSprinting(bool isSprinting);
    void SetIsPushing(bool isPushing);
    // Puts the set in, taking its opposite out; kept by ascending priority value.
    void AddAnimationOverride(AnimationOverrideData& animationOverride);
    void SwitchCurrentAnimations(int layer);
    bool TryGetOverridenAnimationFor(int animationHash, AnimationSwitchData& newAnimationData) const;
    int GetOverriddenOrDefaultAnimation(int animationHash) const;

    bool InCustomAnimation(CharacterAnimationLayer layer) const;
    // False for a negative layer and for one never used.
    bool InCustomAnimation(int layer) const;
    // The highest layer in a custom state into `layerIndex`; layer 0 and false when none is.
    bool InCustomAnimation(int* layerIndex) const;
    // The state of the lowest layer in a custom state, else that of layer 0.
    int GetActiveAnimationHash() const;
    bool CurrentAnimationIs(int animationHash) const;

    // Null: every factor 1, as a multipliers asset's defaults.
    virtual void ApplyMultipliers(CharacterMultipliersStaticData* multipliersData);
    // Scales the attack speeds of the multipliers last applied.
    void SetCombatAnimationsAdditionalMultiplier(float combatAnimationMultiplier);
    // Every layer above 0 weighs 0 at once (death).
    void DisableAllLayersExceptDefault();
    virtual void SetAnimatorCullMode(engine::AnimatorCullingMode cullingMode);
    void AddCurrentAnimationLayer(int layerIndex);

    engine::Ref<engine::RuntimeAnimatorController> RuntimeAnimatorController() const;
    void SetRuntimeAnimatorController(engine::Ref<engine::RuntimeAnimatorController> controller);

    bool StopCurrentCustomAnimationOnEnd() const { return _stopCurrentCustomAnimationOnEnd; }
    void SetStopCurrentCustomAnimationOnEnd(bool value) { _stopCurrentCustomAnimationOnEnd = value; }
    bool IsUnstoppableAnimation() const { return _isUnstoppableAnimation; }

    // From the clip-event receiver.
    void OnAnimationActionCompleted(CharacterAnimatorEvents& sender);
    void OnAnimationEnded(CharacterAnimatorEvents& sender);
    void OnCombatAttackAnimationStarted(CharacterAnimatorEvents& sender);
    void OnCombatAttackAnimationEnded(CharacterAnimatorEvents& sender);

    // (animator, active state hash)
    Helpers::NonAllocEvent<CharacterAnimator&, int> AnimationActionCompleted;
    Helpers::NonAllocEvent<CharacterAnimator&, int> AnimationEnded;
    Helpers::NonAllocEvent<CharacterAnimator&> CombatAnimationStarted;
    Helpers::NonAllocEvent<CharacterAnimator&> CombatAnimationEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The subclass's part of the after-frame work, with the scaled frame time. [Units: s]
    virtual void OnAfterFrame(float deltaTime);
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterAnimatorEvents> _animatorEvents;
    engine::Ref<CharacterMultipliersStaticData> _currentMultipliers;
    std::optional<LayerAnimator> _layerAnimator;
    std::vector<LayerData> _layersData;
    bool _stopCurrentCustomAnimationOnEnd = false;
    bool _isUnstoppableAnimation = false;
    std::vector<AnimationOverrideData*> _currentOverrides; // the static sets and their opposites

private:
    void SubscribeEvents(CharacterAnimatorEvents& events);
    void UnsubscribeEvents(CharacterAnimatorEvents& events);
};

} // namespace Quorvane::Characters::Animations
