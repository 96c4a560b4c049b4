#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/Timers/SimpleTimer.h"

namespace engine
{
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Environment::Water
{

// A pooled ripple effect on the water surface: it follows a wader at the water's height, and once he leaves it
// stops emitting, lets its last rings fade for `_delayBeforeFullHide` and goes back to its pool. Its particles
// start by themselves when its object is switched on; it works per frame only while following or fading.
class WaterRipple final : public engine::Component,
                          public Quorvane::Pool::IResetable,
                          public Quorvane::Pool::IReleaseable<WaterRipple>,
                          public Quorvane::Pool::IInitializable
{
public:
    void ResetData() override {}
    Quorvane::Pool::ReleasedEvent<WaterRipple>& Released() override { return _released; }
    // Stops and clears the particles, switches the object off and raises Released (the pool takes it back).
    void Release() override;
    // The pool's one set-up: hooks the hide timer's end to Release. Without particles it logs and throws.
    void Initialize() override;

    // Follows the transform at that height from this frame on.
    void SetTransformTarget(engine::Transform& newTarget, float yPosition);
    // Stops following and emitting (the rings already out live on) and releases itself after the delay.
    void RemoveTransformTarget();

    engine::Transform* Target() const { return _target.Get(); }
    bool IsChacingTaraget() const { return _isChacingTaraget; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnHideTimerFinished(Helpers::SimpleTimer& timer);

    engine::Ref<engine::ParticleSystem> _particles;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeFullHide = 1.0f;
    Helpers::SimpleTimer _hideTimer{0.0f};
    bool _isChacingTaraget = false;
    engine::Ref<engine::Transform> _target;
    float _yPosition = 0.0f;
    Quorvane::Pool::ReleasedEvent<WaterRipple> _released;
    bool _hooked = false;
};

} // namespace Quorvane::Environment::Water
