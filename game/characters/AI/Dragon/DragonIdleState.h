#pragma once

#include "game/characters/AI/Dragon/DragonBaseState.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

namespace Quorvane::AI::Dragon
{

// Stands a few seconds, then wanders to a new point around the followed target; rests once per idle period
// when it stands long enough.
class DragonIdleState final : public DragonBaseState
{
public:
    void Construct(DragonAI& dragonAI) { _dragonAI = &dragonAI; }
    // Once: hooks the two timers.
    void Initialize();

    void StateEntered(DragonAI& dragonAI) override;
    void StateUpdate(DragonAI& dragonAI, float deltaTime) override;
    void StateExited(DragonAI&) override {}

    void OnStandTimerFinished(Helpers::SimpleTimer& timer);
    void StartRest(Helpers::SimpleTimer& timer);
    bool DragonRested() const { return _dragonRested; }
    float StandTimeLeft() const { return _standTimer.TimeLeft(); }
    float RestTimeLeft() const { return _restTimer.TimeLeft(); }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s]
    Helpers::RangeFloat _idleStandTimeRange{3.0f, 6.0f};
    // [Units: s]
    Helpers::RangeFloat _delayForRestTimeRange{2.0f, 4.0f};
    bool _dragonRested = false;
    Helpers::SimpleTimer _standTimer{10.0f};
    Helpers::SimpleTimer _restTimer{10.0f};
    // The owning AI: the state lives inside it.
    DragonAI* _dragonAI = nullptr;
};

} // namespace Quorvane::AI::Dragon
