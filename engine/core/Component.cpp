/*
 * Brings a component's callbacks into line with its own enabled flag and its object's active
 * state, and ties it to the engine's phase lists and routines. State changes go through SyncState,
 * which compares the wanted state with the last one announced and calls back only on a difference.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine
{

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

Engine& Component::GetEngine() const
{
    return _gameObject->GetEngine();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // While the object is being built only the flag is stored; Engine::EndBuild clears
    // `_constructing` and starts the activation.
    if (_gameObject && !_gameObject->_constructing)
        SyncState();
}

void Component::SyncState()
{
    if (_destroyed || !_gameObject)
        return;
    if (_gameObject->_activeInHierarchy && !_awoken)
    {
        // Set before the call, so that an Awake which changes the enabled state does not run Awake
        // again.
        _awoken = true;
        Engine::Current().GuardComponentCall(*this, "Awake", [this] { Awake(); });
        if (_destroyed)
            return;
    }
    // Worked out after Awake, so a component that disables itself there gets no OnEnable. Awake
    // itself does not depend on `_enabled`.
    const bool want = _enabled && _awoken && _gameObject->_activeInHierarchy && !_gameObject->_destroyed;
    if (want == _notifiedEnabled)
        return;
    // The flag changes before the callback, so that a callback that changes state again converges.
    _notifiedEnabled = want;
    Engine& engine = GetEngine();
    if (want)
    {
        engine.OnComponentEnabled(*this);
        OnEnable();
    }
    else
    {
        engine.OnComponentDisabled(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroyed)
    {
        Log::Error("Coroutine couldn't be started because the the game object '" +
                       (_gameObject ? _gameObject->Name() : Name()) + "' is inactive!",
                   this);
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    Engine::Current().Routines().Stop(handle);
}
void Component::StopAllRoutines()
{
    Engine::Current().Routines().StopAll(*this);
}

bool Component::OnMessage(std::string_view, const MessageArgs&)
{
    return false;
}
void Component::Reflect(FieldVisitor&) {}
void Component::OnTriggerEnter(Collider&) {}
void Component::OnTriggerExit(Collider&) {}

void Component::Update()
{
    // Reaching this means the phase is not overridden. The cleared bit keeps the component off the
    // list at later enables too, so an override must not call its base version or it stops being
    // stepped.
    _phaseOverrides &= ~1u;
    GetEngine().RemovePhase(*this, 0);
}
void Component::LateUpdate()
{
    _phaseOverrides &= ~2u;
    GetEngine().RemovePhase(*this, 1);
}
void Component::FixedUpdate()
{
    _phaseOverrides &= ~4u;
    GetEngine().RemovePhase(*this, 2);
}
void Component::AfterAnimationUpdate()
{
    _phaseOverrides &= ~8u;
    GetEngine().RemovePhase(*this, 3);
}

} // namespace engine
