#pragma once

#include "game/level/Intro/CutSceneStateBase.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Level::Intro
{

// Waits: completes in the first update in which more than `_waitTime` has passed since its entry, so a wait of 0
// completes on the first update with a positive frame time.
class WaitTimeState final : public CutSceneStateBase
{
public:
    void StateEntered() override { _passedTime = 0.0f; }
    void StateUpdated(float deltaTime) override;
    void StateExited() override {}

    float WaitTime() const { return _waitTime; }
    float PassedTime() const { return _passedTime; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _waitTime = 0.5f;
    // [Units: s]
    float _passedTime = 0.0f;
};

} // namespace Quorvane::Level::Intro
