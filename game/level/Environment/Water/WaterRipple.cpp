/*
 * Drives a ripple through two switches: the component's enabled flag decides whether Update runs,
 * and _isChacingTaraget decides whether Update copies the target's position or counts down the
 * hide timer. Following turns into fading on request or when the target reference goes empty, and
 * fading ends in Release.
 */
#include "game/level/Environment/Water/WaterRipple.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Environment::Water
{

void WaterRipple::Initialize()
{
    SetEnabled(false);
    if (!_particles)
        Helpers::ThrowMisconfigured(*this, "WaterRipple", "has no _particles (the ripple effect)");
    if (!_hooked)
    {
        // Keeps a repeated call from adding a second subscription to the timer.
        _hooked = true;
        _hideTimer.Finished.Subscribe(this, &WaterRipple::OnHideTimerFinished);
    }
}

void WaterRipple::SetTransformTarget(engine::Transform& newTarget, float yPosition)
{
    SetEnabled(true);
    _isChacingTaraget = true;
    _target.Reset(&newTarget);
    _yPosition = yPosition;
}

void WaterRipple::RemoveTransformTarget()
{
    SetEnabled(true);
    _isChacingTaraget = false;
    _target.Reset(nullptr);
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    _hideTimer.SetTimeLeft(_delayBeforeFullHide);
}

void WaterRipple::Release()
{
    SetEnabled(false);
    if (engine::ParticleSystem* particles = _particles.Get())
    {
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Clear(true);
    }
    GetGameObject().SetActive(false);
    // Raised last, so that listeners get a ripple already stopped, cleared and switched off.
    _released.Raise(*this);
}

void WaterRipple::Update()
{
    if (_isChacingTaraget)
    {
        if (engine::Transform* target = _target.Get())
        {
            engine::Vector3 position = target->Position();
            // x and z come from the wader, y from the caller: a target at (3, -1, 5) and a height
            // of 0.5 put the ripple at (3, 0.5, 5).
            position.y = _yPosition;
            GetTransform().SetPosition(position);
        }
        else
            RemoveTransformTarget(); // the wader is gone without leaving the water
        return;
    }
    _hideTimer.Update(engine::Time::DeltaTime());
}

void WaterRipple::OnHideTimerFinished(Helpers::SimpleTimer&)
{
    Release();
}

void WaterRipple::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_particles", _particles);
    visitor("_delayBeforeFullHide", _delayBeforeFullHide);
}

} // namespace Quorvane::Environment::Water
