/*
 * Runs two independent countdowns while the dragon idles: one asks the search part for a new goal,
 * the other plays a random rest clip. Both get fresh random times on entry. Initialize has to
 * subscribe the handlers first, or the timers end unheard.
 */
#include "game/characters/AI/Dragon/DragonIdleState.h"

#include "engine/core/Random.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::AI::Dragon
{

void DragonIdleState::Initialize()
{
    _standTimer.Finished.Subscribe(this, &DragonIdleState::OnStandTimerFinished);
    _restTimer.Finished.Subscribe(this, &DragonIdleState::StartRest);
}

void DragonIdleState::StateEntered(DragonAI&)
{
    // With 3.5 s to stand and 3.8 s to rest, the new goal is requested before any rest; with 5 s
    // and 2.5 s the dragon rests first.
    _standTimer.SetTimeLeft(_idleStandTimeRange.RandomValue());
    _restTimer.SetTimeLeft(_delayForRestTimeRange.RandomValue());
    _dragonRested = false;
}

void DragonIdleState::StateUpdate(DragonAI&, float deltaTime)
{
    // The rest timer goes first, because the stand timer's handler may send the dragon off and a
    // rest could then still start.
    _restTimer.Update(deltaTime);
    _standTimer.Update(deltaTime);
}

void DragonIdleState::OnStandTimerFinished(Helpers::SimpleTimer& timer)
{
    // Rearmed before the request: without a follow target RepositionDragon does nothing and the
    // dragon idles on.
    timer.SetTimeLeft(_idleStandTimeRange.RandomValue());
    if (_dragonAI)
        _dragonAI->SearchState().RepositionDragon();
}

void DragonIdleState::StartRest(Helpers::SimpleTimer&)
{
    if (_dragonRested || !_dragonAI)
        return;
    // Set before the animator lookup, so a missing animator also uses up this period's one rest.
    _dragonRested = true;
    Characters::Character* character = _dragonAI->GetCharacter();
    Characters::CharacterAnimator* animator = character ? character->GetCharacterAnimator() : nullptr;
    if (!animator)
        return;
    const auto& names = Helpers::AnimationsCharacter::RestAnimations;
    const int index = engine::Random::Range(0, static_cast<int>(names.size()));
    animator->PlayJobAnimation(names[static_cast<std::size_t>(index)]);
    // The rest clip plays once, then locomotion takes over again.
    animator->SetStopCurrentCustomAnimationOnEnd(true);
}

void DragonIdleState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_idleStandTimeRange", _idleStandTimeRange);
    visitor("_delayForRestTimeRange", _delayForRestTimeRange);
}

} // namespace Quorvane::AI::Dragon
