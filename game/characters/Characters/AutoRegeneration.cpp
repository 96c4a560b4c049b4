/*
 * Runs a small state machine in which damage starts a delay, the delay leads to healing ticks, and
 * full health ends them. Two timers drive it, and Update advances only the one that belongs to the
 * current state. Construct has to come before Initialize, which subscribes to the timers made
 * there.
 */
#include "game/characters/Characters/AutoRegeneration.h"

#include "game/characters/Characters/CharacterHealth.h"

namespace Quorvane::Characters
{

AutoRegeneration::AutoRegeneration(float delayBeforeStartRegeneration, int regeneratePerTick,
                                   float delayBetweenRegenerationTicks)
    : _delayBeforeStartRegeneration(delayBeforeStartRegeneration), _regeneratePerTick(regeneratePerTick),
      _delayBetweenRegenerationTicks(delayBetweenRegenerationTicks)
{
}

AutoRegeneration::~AutoRegeneration() = default;

void AutoRegeneration::Construct(CharacterHealth& health)
{
    _health = &health;
    _delayTimer = std::make_unique<Helpers::SimpleTimer>(_delayBeforeStartRegeneration);
    _regenerationTimer = std::make_unique<Helpers::SimpleTimer>(_delayBetweenRegenerationTicks);
}

void AutoRegeneration::Initialize()
{
    // Without a health the flag stays unset, so a call after Construct can still succeed.
    if (_initialized || !_health)
        return;
    _initialized = true;
    _delayTimer->Finished.Subscribe(this, &AutoRegeneration::OnDelayFinished);
    _regenerationTimer->Finished.Subscribe(this, &AutoRegeneration::OnTickFinished);
    _health->Damaged().Subscribe([this](Combat::Health::IDamageable&, int) { OnDamaged(); });
}

void AutoRegeneration::Update(float deltaTime)
{
    if (!_initialized)
        return;
    // One timer at most advances per call: when the delay ends here, the tick timer first moves in
    // the next Update. With the default 3 s and 0.3 s, the first healing comes about 3.3 s after
    // the last hit.
    if (_state == RegenerationState::WaitBeforeRegenerate)
        _delayTimer->Update(deltaTime);
    else if (_state == RegenerationState::Regenerating)
        _regenerationTimer->Update(deltaTime);
}

void AutoRegeneration::OnDamaged()
{
    _state = RegenerationState::WaitBeforeRegenerate;
    // Each hit sets the full delay again, also in the middle of the ticks, where the state change
    // halts the tick timer.
    _delayTimer->SetTimeLeft(_delayBeforeStartRegeneration);
}

void AutoRegeneration::OnDelayFinished(Helpers::SimpleTimer&)
{
    _state = RegenerationState::Regenerating;
    _regenerationTimer->SetTimeLeft(_delayBetweenRegenerationTicks);
}

void AutoRegeneration::OnTickFinished(Helpers::SimpleTimer&)
{
    _health->ApplyHealing(_regeneratePerTick);
    _regenerationTimer->SetTimeLeft(_delayBetweenRegenerationTicks);
    // Checked after the healing, which is capped at full health: from 93 of 100, ticks of 5 give
    // 98 and then 100, and the state goes to None.
    if (_health->Health() >= _health->FullHealth())
        _state = RegenerationState::None;
}

} // namespace Quorvane::Characters
