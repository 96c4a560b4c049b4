/*
 * Plays a character's animation states and remembers, per animator layer, which state was last
 * asked for. Play requests end in PlayAnimation, which maps layer 0 states through the active
 * override sets, skips a state that is already recorded and starts the rest. The combat, sprint
 * and push switches change the list of sets and then convert the state playing on layer 0.
 * Initialize creates the layer animator that fades layer weights and subscribes to the animator
 * events, which are passed on as this class's own; LateUpdate advances the fades.
 */
#include "game/characters/Animation/CharacterAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/AnimationOverride.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Characters::Animations
{

using Helpers::AnimationsCharacter;

CharacterAnimator::CharacterAnimator()
{
    _layersData.reserve(4);
    // Each set is in the list or its opposite is, never both.
    _currentOverrides.reserve(4);
}

CharacterAnimator::~CharacterAnimator() = default;

void CharacterAnimator::Initialize()
{
    // An existing layer animator marks a finished setup, so a repeated call does not subscribe to
    // the events twice.
    if (_layerAnimator || !_animator)
    {
        if (!_animator)
            engine::Log::Error("CharacterAnimator '" + GetGameObject().Name() + "': _animator is not set");
        return;
    }
    _layerAnimator.emplace(*_animator);
    // Gives layer 0 an Idle record from the start, so the override switches find a state to
    // convert.
    AddCurrentAnimationLayer(0);
    if (_animatorEvents)
        SubscribeEvents(*_animatorEvents);
}

void CharacterAnimator::SetAnimatorAndEvents(engine::Animator* animator, CharacterAnimatorEvents* animatorEvents)
{
    // Has to come before the references are replaced, while `_animatorEvents` still names the old
    // source. Before Initialize nothing is subscribed, so the new references are just stored for
    // it.
    if (_layerAnimator && _animatorEvents)
        UnsubscribeEvents(*_animatorEvents);
    _animator.Reset(animator);
    _animatorEvents.Reset(animatorEvents);
    if (_layerAnimator && _animator)
    {
        // The layer animator is bound to one animator, so it is built anew for the new one.
        _layerAnimator.emplace(*_animator);
        if (_animatorEvents)
            SubscribeEvents(*_animatorEvents);
    }
}

void CharacterAnimator::SubscribeEvents(CharacterAnimatorEvents& events)
{
    events.AnimationActionCompleted.Add<&CharacterAnimator::OnAnimationActionCompleted>(*this);
    events.AnimationEnded.Add<&CharacterAnimator::OnAnimationEnded>(*this);
    events.CombatAttackAnimationStarted.Add<&CharacterAnimator::OnCombatAttackAnimationStarted>(*this);
    events.CombatAttackAnimationEnded.Add<&CharacterAnimator::OnCombatAttackAnimationEnded>(*this);
}

// Mirrors SubscribeEvents line by line; a handler added there has to be removed here too, or the
// old event source keeps calling this object.
void CharacterAnimator::UnsubscribeEvents(CharacterAnimatorEvents& events)
{
    events.AnimationActionCompleted.Remove<&CharacterAnimator::OnAnimationActionCompleted>(*this);
    events.AnimationEnded.Remove<&CharacterAnimator::OnAnimationEnded>(*this);
    events.CombatAttackAnimationStarted.Remove<&CharacterAnimator::OnCombatAttackAnimationStarted>(*this);
    events.CombatAttackAnimationEnded.Remove<&CharacterAnimator::OnCombatAttackAnimationEnded>(*this);
}

void CharacterAnimator::PlayJobAnimation(std::string_view animationName)
{
    PlayCustomAnimation(AnimationsCharacter::GetHash(animationName), CharacterAnimationLayer::FullBody, 1.0f);
}

void CharacterAnimator::PlayCombatAnimation(int animationHash)
{
    PlayCustomAnimation(animationHash, CharacterAnimationLayer::UpperBody, 1.0f);
}

void CharacterAnimator::PlayCustomAnimation(int animationHash, CharacterAnimationLayer layer,
                                            float transitionTimeMultiplier)
{
    PlayCustomAnimation(animationHash, static_cast<int>(layer), transitionTimeMultiplier);
}

// Idle or none ends a custom animation: on an upper layer the weight fades to zero while Idle is
// started with the idle transition time. Another state raises the upper layer to full weight.
// Layer 0 gets no weight fade, and neither does an upper layer before Initialize.
void CharacterAnimator::PlayCustomAnimation(int animationHash, int layer, float transitionTimeMultiplier)
{
    float transition = TO_JOB_TRANSITION_TIME;
    if (AnimationsCharacter::IsIdleOrNone(animationHash))
    {
        if (layer > 0 && _layerAnimator)
            _layerAnimator->AnimateLayerToZero(layer);
        animationHash = AnimationsCharacter::Idle;
        transition = TO_IDLE_TRANSITION_TIME;
    }
    else if (layer > 0 && _layerAnimator)
        _layerAnimator->AnimateLayerToFull(layer);
    // The multiplier scales the transition, so 0 makes the change a hard cut.
    PlayAnimation(animationHash, transition * transitionTimeMultiplier, layer, true);
    _isUnstoppableAnimation = false;
}

void CharacterAnimator::PlayCustomAnimationUnstoppable(int animationHash, CharacterAnimationLayer layer,
                                                       float transitionTimeMultiplier)
{
    PlayCustomAnimation(animationHash, layer, transitionTimeMultiplier);
    // Set last, because PlayCustomAnimation clears the flag.
    _isUnstoppableAnimation = true;
}

void CharacterAnimator::PlayAnimation(int animationStateId, float transitionTime, int layer,
                                      bool resetStopAnimationOnEnd)
{
    if (layer < 0)
        return;
    // Overrides apply to the full-body layer alone. Mapping before the comparison below matters:
    // in combat mode, a repeated request for Moving becomes MovingCombat, matches the record and
    // does not restart the state.
    if (layer == 0)
        animationStateId = GetOverriddenOrDefaultAnimation(animationStateId);
    AddCurrentAnimationLayer(layer);
    LayerData& data = _layersData[static_cast<std::size_t>(layer)];
    // This exit also leaves `_stopCurrentCustomAnimationOnEnd` as it was, even when a reset is
    // asked for.
    if (data.CurrentAnimationHash == animationStateId)
        return;
    if (_animator)
    {
        if (transitionTime <= 0.0f)
            _animator->Play(animationStateId, layer);
        else
            _animator->CrossFadeInFixedTime(animationStateId, transitionTime, layer);
    }
    // Recorded even without an animator, so queries and override switches still work on the
    // requested state.
    data.CurrentAnimationHash = animationStateId;
    if (resetStopAnimationOnEnd)
        _stopCurrentCustomAnimationOnEnd = false;
}

void CharacterAnimator::SetInCombatMode(bool inCombatMode)
{
    AnimationOverrideData& set = AnimationOverride::ToCombat();
    // Switching off adds the opposite instead of just removing the set, because the playing state
    // has to be mapped back, such as IdleCombat to Idle. The opposite then stays in the list until
    // the mode is switched on again.
    AddAnimationOverride(inCombatMode ? set : set.GetOppositeCached());
    SwitchCurrentAnimations(0);
}

void CharacterAnimator::SetIsSprinting(bool isSprinting)
{
    AnimationOverrideData& set = AnimationOverride::ToSprint();
    AddAnimationOverride(isSprinting ? set : set.GetOppositeCached());
    SwitchCurrentAnimations(0);
}

void CharacterAnimator::SetIsPushing(bool isPushing)
{
    AnimationOverrideData& set = AnimationOverride::ToPushing();
    AddAnimationOverride(isPushing ? set : set.GetOppositeCached());
    SwitchCurrentAnimations(0);
}

// Swaps out the opposite, then inserts the set by ascending priority value; a set already in the
// list stays where it is. With sets of 5 and 20 in the list, one of 10 goes between them. The list
// holds plain pointers compared by address, so the sets must outlive this animator.
void CharacterAnimator::AddAnimationOverride(AnimationOverrideData& animationOverride)
{
    AnimationOverrideData* opposite = &animationOverride.GetOppositeCached();
    for (auto it = _currentOverrides.begin(); it != _currentOverrides.end(); ++it)
        if (*it == opposite)
        {
            // The erase invalidates the iterator, so the loop has to end here.
            _currentOverrides.erase(it);
            break;
        }
    for (AnimationOverrideData* set : _currentOverrides)
        if (set == &animationOverride)
            return;
    // After every set of the same or a lower priority value, as a stable sort of the appended list would.
    auto position = _currentOverrides.begin();
    while (position != _currentOverrides.end() && (*position)->CompareTo(animationOverride) <= 0)
        ++position;
    _currentOverrides.insert(position, &animationOverride);
}

void CharacterAnimator::SwitchCurrentAnimations(int layer)
{
    if (layer < 0 || layer >= static_cast<int>(_layersData.size()))
        return;
    AnimationSwitchData pair;
    // PlayAnimation maps the new state once more on layer 0, which carries it into a set that is
    // still on. Leaving combat while pushing turns IdleCombat into Idle and then into IdlePushing,
    // in a single cross-fade with the first pair's time.
    if (TryGetOverridenAnimationFor(_layersData[static_cast<std::size_t>(layer)].CurrentAnimationHash, pair))
        PlayAnimation(pair.NewAnimation, pair.TransitionTime, layer, true);
}

bool CharacterAnimator::TryGetOverridenAnimationFor(int animationHash, AnimationSwitchData& newAnimationData) const
{
    // The list is sorted, so the first set that maps the state is the one with the lowest priority
    // value.
    for (const AnimationOverrideData* set : _currentOverrides)
        if (set->HasOverriddenAnimation(animationHash, newAnimationData))
            return true;
    // Needed for an empty list, where no set has zeroed the output.
    newAnimationData = {};
    return false;
}

int CharacterAnimator::GetOverriddenOrDefaultAnimation(int animationHash) const
{
    AnimationSwitchData pair;
    return TryGetOverridenAnimationFor(animationHash, pair) ? pair.NewAnimation : animationHash;
}

bool CharacterAnimator::InCustomAnimation(CharacterAnimationLayer layer) const
{
    return InCustomAnimation(static_cast<int>(layer));
}

bool CharacterAnimator::InCustomAnimation(int layer) const
{
    if (layer < 0 || layer >= static_cast<int>(_layersData.size()))
        return false;
    return _layersData[static_cast<std::size_t>(layer)].InCustomAnimation();
}

bool CharacterAnimator::InCustomAnimation(int* layerIndex) const
{
    // Searches from the top layer down, so with custom animations on layers 0 and 1 it reports
    // layer 1. GetActiveAnimationHash searches upward and returns the state of layer 0 in that
    // case.
    for (int i = static_cast<int>(_layersData.size()) - 1; i >= 0; --i)
        if (_layersData[static_cast<std::size_t>(i)].InCustomAnimation())
        {
            if (layerIndex)
                *layerIndex = i;
            return true;
        }
    if (layerIndex)
        *layerIndex = 0;
    return false;
}

int CharacterAnimator::GetActiveAnimationHash() const
{
    for (const LayerData& data : _layersData)
        if (data.InCustomAnimation())
            return data.CurrentAnimationHash;
    // With no custom animation running, the base layer's state counts as active, or Idle before a
    // layer has been recorded.
    return _layersData.empty() ? AnimationsCharacter::Idle : _layersData.front().CurrentAnimationHash;
}

bool CharacterAnimator::CurrentAnimationIs(int animationHash) const
{
    return GetActiveAnimationHash() == animationHash;
}

void CharacterAnimator::ApplyMultipliers(CharacterMultipliersStaticData* multipliersData)
{
    // Kept even without an animator, as SetCombatAnimationsAdditionalMultiplier reads it later.
    // Null puts the speeds back to 1.
    _currentMultipliers.Reset(multipliersData);
    if (!_animator)
        return;
    const CharacterMultipliersStaticData* data = multipliersData;
    _animator->SetFloat(AnimationsCharacter::TreeCutSpeedMultiplier, data ? data->TreeCutSpeedMultiplier() : 1.0f);
    _animator->SetFloat(AnimationsCharacter::DefaultAttackSpeedMultiplier,
                        data ? data->DefaultAttackSpeedMultiplier() : 1.0f);
    _animator->SetFloat(AnimationsCharacter::LegAttackSpeedMultiplier, data ? data->LegAttackSpeedMultiplier() : 1.0f);
}

void CharacterAnimator::SetCombatAnimationsAdditionalMultiplier(float combatAnimationMultiplier)
{
    if (!_animator)
        return;
    // Without applied multipliers the character's own factors are the defaults, 1.
    const float defaultAttack = _currentMultipliers ? _currentMultipliers->DefaultAttackSpeedMultiplier() : 1.0f;
    const float legAttack = _currentMultipliers ? _currentMultipliers->LegAttackSpeedMultiplier() : 1.0f;
    // Computed from the stored factors, not from the animator's present value, so calls do not
    // compound: a factor of 1.2 gives 1.8 with 1.5, and a later call with 2 gives 2.4.
    // ApplyMultipliers writes the plain factors again and so drops the extra one.
    _animator->SetFloat(AnimationsCharacter::DefaultAttackSpeedMultiplier, defaultAttack * combatAnimationMultiplier);
    _animator->SetFloat(AnimationsCharacter::LegAttackSpeedMultiplier, legAttack * combatAnimationMultiplier);
}

void CharacterAnimator::DisableAllLayersExceptDefault()
{
    if (!_animator)
        return;
    // Starts at 1 to leave the base layer's weight alone. The recorded states of the other layers
    // are kept.
    for (int layer = 1; layer < _animator->LayerCount(); ++layer)
        _animator->SetLayerWeight(layer, 0.0f);
}

void CharacterAnimator::SetAnimatorCullMode(engine::AnimatorCullingMode cullingMode)
{
    if (_animator)
        _animator->SetCullingMode(cullingMode);
}

void CharacterAnimator::AddCurrentAnimationLayer(int layerIndex)
{
    // Fills gaps too, since layers are looked up by index: asking for layer 2 with one record adds
    // layers 1 and 2, both as Idle.
    while (static_cast<int>(_layersData.size()) <= layerIndex)
        _layersData.push_back(LayerData{AnimationsCharacter::Idle});
}

engine::Ref<engine::RuntimeAnimatorController> CharacterAnimator::RuntimeAnimatorController() const
{
    return _animator ? _animator->RuntimeController() : engine::Ref<engine::RuntimeAnimatorController>();
}

void CharacterAnimator::SetRuntimeAnimatorController(engine::Ref<engine::RuntimeAnimatorController> controller)
{
    if (_animator)
        _animator->SetRuntimeAnimatorController(std::move(controller));
}

void CharacterAnimator::OnAnimationActionCompleted(CharacterAnimatorEvents&)
{
    AnimationActionCompleted.Invoke(*this, GetActiveAnimationHash());
}

void CharacterAnimator::OnAnimationEnded(CharacterAnimatorEvents&)
{
    int layer = 0;
    // The event names no layer, so the topmost custom animation is taken as the one that ended. It
    // is stopped only when the stop flag is set; otherwise the state stays as it is.
    if (InCustomAnimation(&layer) && _stopCurrentCustomAnimationOnEnd)
        PlayCustomAnimation(AnimationsCharacter::NoneAnimation, layer, 1.0f);
    // Sent after the stop, so listeners get the state active now, which may no longer be the one
    // that ended.
    AnimationEnded.Invoke(*this, GetActiveAnimationHash());
}

void CharacterAnimator::OnCombatAttackAnimationStarted(CharacterAnimatorEvents&)
{
    CombatAnimationStarted.Invoke(*this);
}

void CharacterAnimator::OnCombatAttackAnimationEnded(CharacterAnimatorEvents&)
{
    CombatAnimationEnded.Invoke(*this);
}

// Does nothing here; LateUpdate calls it before the layer weights move on.
void CharacterAnimator::OnAfterFrame(float) {}

void CharacterAnimator::LateUpdate()
{
    if (!_layerAnimator)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    OnAfterFrame(deltaTime);
    _layerAnimator->UpdateLayerAnimation(deltaTime);
}

void CharacterAnimator::OnDestroy()
{
    // Events are subscribed only once the layer animator exists, hence both checks.
    if (_layerAnimator && _animatorEvents)
        UnsubscribeEvents(*_animatorEvents);
}

void CharacterAnimator::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Just the two references are visited; layer records, active sets and flags are state built up
    // while running.
    visitor("_animator", _animator);
    visitor("_animatorEvents", _animatorEvents);
}

} // namespace Quorvane::Characters::Animations
