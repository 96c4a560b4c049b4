#pragma once

#include "game/core/Timers/SimpleTimer.h"

#include <memory>

namespace Quorvane::Characters
{

class CharacterHealth;

enum class RegenerationState
{
    None = 0,
    WaitBeforeRegenerate = 1,
    Regenerating = 2,
};

// Heals a character in ticks once it has not been hurt for a while: every hit restarts the wait; a tick heals at
// most once per frame; at full health it stops.
class AutoRegeneration
{
public:
    // [Units: s, health per tick, s]
    AutoRegeneration(float delayBeforeStartRegeneration = 3.0f, int regeneratePerTick = 5,
                     float delayBetweenRegenerationTicks = 0.3f);
    ~AutoRegeneration();
    AutoRegeneration(const AutoRegeneration&) = delete;
    AutoRegeneration& operator=(const AutoRegeneration&) = delete;

    // Keeps the health and makes the two timers.
    void Construct(CharacterHealth& health);
    // Listens to the timers and to the health's Damaged. Once.
    void Initialize();
    // [Units: s]
    void Update(float deltaTime);
    RegenerationState State() const { return _state; }

private:
    void OnDamaged();
    void OnDelayFinished(Helpers::SimpleTimer&);
    void OnTickFinished(Helpers::SimpleTimer&);

    float _delayBeforeStartRegeneration;
    int _regeneratePerTick;
    float _delayBetweenRegenerationTicks;
    std::unique_ptr<Helpers::SimpleTimer> _delayTimer;
    std::unique_ptr<Helpers::SimpleTimer> _regenerationTimer;
    // The owning character holds both, so the health outlives this.
    CharacterHealth* _health = nullptr;
    RegenerationState _state = RegenerationState::None;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
