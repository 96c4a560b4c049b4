#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Pools/Contracts/IInitializable.h"

namespace Quorvane::GenericAnimations
{

// A designer-placed animation: its owner initialises it once, then plays and stops it. Subclasses raise
// AnimationEnded when a play has finished.
class GenericAnimation : public engine::Component, public Quorvane::Pool::IInitializable
{
public:
    // Runs the set-up on the first call only.
    void Initialize() override;
    bool NeedInitialization() const { return !_initialized; }

    void Play();
    void Stop();
    void SetDelay(float delay);

    engine::Event<GenericAnimation&> AnimationEnded;

protected:
    virtual void PlayInternal() = 0;
    virtual void StopInternal() = 0;
    virtual void InitializeInternal() = 0;
    virtual void SetDelayInternal(float delay) = 0;

    void InvokeAnimationEnded() { AnimationEnded.Raise(*this); }

private:
    bool CheckInitialized();

    bool _initialized = false;
};

} // namespace Quorvane::GenericAnimations
